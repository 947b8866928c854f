#include "tools/content/SoundSynth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace tools {

namespace {

constexpr double kLoopJoinSeconds = 0.04;

// A count of samples: a time outside 0 to the longest sound (or not a number) is held to
// it, so the conversion is defined for any recipe, even one that skipped the checks.
size_t Samples(double seconds, int sampleRate) {
    if (!(seconds > 0)) return 0;
    return static_cast<size_t>(std::min(seconds, SoundRecipe::kMaxSeconds + kLoopJoinSeconds) *
                               sampleRate);
}

double envelope(const Voice& v, double t) {
    double gain = 1;
    if (v.attack > 0 && t < v.attack) gain = t / v.attack;
    double untilEnd = v.length - t;
    if (v.release > 0 && untilEnd < v.release)
        gain = std::min(gain, std::max(0.0, untilEnd / v.release));
    if (v.decay > 0) gain *= std::exp(-v.decay * t);
    return gain;
}

// A small, fixed noise generator so that the same recipe always gives the same sound.
class NoiseSource {
public:
    double next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return (state_ & 0xFFFF) / 32767.5 - 1.0;
    }

private:
    uint32_t state_ = 0x2545F491u;
};

}  // namespace

double SoundSynth::lengthOf(const SoundRecipe& recipe) {
    if (recipe.length > 0) return recipe.length;
    double end = 0;
    for (const auto& v : recipe.voices)
        end = std::max(end, v.start + v.length);
    return end;
}

void SoundSynth::addVoice(const Voice& v, int sampleRate, std::vector<double>& mix) {
    NoiseSource noise;
    double phase = 0, held = noise.next();
    const size_t first = Samples(v.start, sampleRate);
    const size_t count = Samples(v.length, sampleRate);
    for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
        double t = static_cast<double>(i) / sampleRate;
        // The pitch slides evenly in octaves from pitchFrom to pitchTo.
        double along = v.length > 0 ? t / v.length : 0;
        double pitch = v.pitchFrom * std::pow(v.pitchTo / v.pitchFrom, along);
        if (v.vibratoRate > 0)
            pitch *= 1 + v.vibratoDepth * std::sin(2 * std::numbers::pi * v.vibratoRate * t);
        double before = phase;
        phase += pitch / sampleRate;
        phase -= std::floor(phase);
        double sample = 0;
        switch (v.wave) {
            case Wave::Square:
                // A wave that is less than half high sits off centre; centring it keeps
                // the mix from drifting and thumping where voices start and stop.
                sample = (phase < v.duty ? 1 : -1) - (2 * v.duty - 1);
                break;
            case Wave::Triangle:
                sample = 4 * std::abs(phase - 0.5) - 1;
                break;
            case Wave::Noise:
                if (phase < before) held = noise.next();
                sample = held;
                break;
        }
        mix[first + i] += sample * v.volume * envelope(v, t);
    }
}

// The loop's last stretch is faded into its first, so the end leads into the start.
void SoundSynth::joinLoop(std::vector<double>& mix, size_t loopLength) {
    const size_t join = mix.size() - loopLength;
    for (size_t i = 0; i < join; ++i) {
        double w = static_cast<double>(i) / static_cast<double>(join);
        mix[i] = mix[i] * w + mix[loopLength + i] * (1 - w);
    }
    mix.resize(loopLength);
}

std::vector<int16_t> SoundSynth::render(const SoundRecipe& recipe) {
    const double length = lengthOf(recipe);
    const size_t loopLength = Samples(length, recipe.sampleRate);
    const size_t total =
        loopLength + (recipe.loop ? Samples(kLoopJoinSeconds, recipe.sampleRate) : 0);
    std::vector<double> mix(total, 0.0);
    for (const auto& v : recipe.voices) {
        Voice voice = v;
        // A looping voice that lasts the whole sound runs on through the join.
        if (recipe.loop && voice.start + voice.length >= length) voice.length += kLoopJoinSeconds;
        addVoice(voice, recipe.sampleRate, mix);
    }
    if (recipe.loop) joinLoop(mix, loopLength);
    std::vector<int16_t> samples(mix.size());
    for (size_t i = 0; i < mix.size(); ++i) {
        double s = std::clamp(mix[i] * recipe.volume, -1.0, 1.0);
        samples[i] = static_cast<int16_t>(std::lround(s * 32767));
    }
    return samples;
}

}  // namespace tools
