/*
 * Keeps each source's playing state in real time and mirrors it to the output's voices. A source
 * registers itself on creation; update adds the frame's time to those that are playing and not
 * paused, then ends or wraps them by the clip's length. Later changes of master volume and pause
 * reach a voice through refreshVoice. The state doesn't depend on having a voice, so it runs on
 * when the output returns -1.
 */
#include "engine/audio/Audio.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
// Seconds of sound in a RIFF/WAVE file: the data chunk's size over the byte rate.
float wavLength(const std::vector<uint8_t>& b) {
    auto u32 = [&](size_t at) {
        return static_cast<uint32_t>(b[at]) | static_cast<uint32_t>(b[at + 1]) << 8 |
               static_cast<uint32_t>(b[at + 2]) << 16 | static_cast<uint32_t>(b[at + 3]) << 24;
    };
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 ||
        std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return 0.f;
    uint32_t byteRate = 0;
    // Walks the chunks after the 12-byte RIFF header: a 4-byte name, a 4-byte size, then the data.
    // A 16-byte "fmt " chunk at 12 puts the next one at 36. With 44100 bytes a second, 88200 bytes
    // of data last 2 seconds; data met before a byte rate gives 0.
    for (size_t at = 12; at + 8 <= b.size();) {
        uint32_t size = u32(at + 4);
        if (std::memcmp(b.data() + at, "fmt ", 4) == 0 && at + 20 <= b.size())
            byteRate = u32(at + 16);
        if (std::memcmp(b.data() + at, "data", 4) == 0)
            return byteRate ? static_cast<float>(size) / static_cast<float>(byteRate) : 0.f;
        // An odd-sized chunk is followed by one padding byte.
        at += 8 + size + (size & 1u);
    }
    return 0.f;
}
}  // namespace

Audio::Audio(AudioOutput& output, Resources& resources) : output_(output), resources_(resources) {
}

void Audio::setMasterVolume(float v) {
    masterVolume_ = std::clamp(v, 0.f, 1.f);
    for (AudioSource* s : sources_)
        refreshVoice(*s);
}

void Audio::setPaused(bool paused) {
    paused_ = paused;
    for (AudioSource* s : sources_)
        refreshVoice(*s);
}

float Audio::clipLength(const std::string& clip) {
    auto it = lengths_.find(clip);
    if (it != lengths_.end()) return it->second;
    float len = 0.f;
    if (auto bytes = resources_.loadBytes(clipPath(clip)))
        len = wavLength(*bytes);
    else
        log::warn("sound \"", clip, "\" is missing");
    // A missing clip is kept as 0 too, so it is looked for and warned about once.
    lengths_[clip] = len;
    return len;
}

void Audio::add(AudioSource& s) {
    if (std::find(sources_.begin(), sources_.end(), &s) == sources_.end()) sources_.push_back(&s);
}

void Audio::remove(AudioSource& s) {
    std::erase(sources_, &s);
}

void Audio::refreshVoice(AudioSource& s) {
    if (s.voice < 0) return;
    output_.setVoicePaused(s.voice, s.pausedSelf() || (paused_ && !s.ignorePause));
    output_.setVoiceVolume(s.voice, s.volume * masterVolume_);
}

void Audio::update(float realDelta) {
    updating_.assign(sources_.begin(), sources_.end());  // keeps its room from frame to frame
    for (AudioSource* s : updating_) {
        if (!s->playing() || s->pausedSelf() || (paused_ && !s->ignorePause)) continue;
        s->advance(realDelta, clipLength(s->clip));
    }
}

void AudioSource::onCreate() {
    stage().audio().add(*this);
}

void AudioSource::onStart() {
    if (playOnStart) play();
}

void AudioSource::play() {
    Audio& audio = stage().audio();
    audio.add(*this);
    // The old voice stops before its number is overwritten, or nothing could stop it later.
    if (voice >= 0) audio.output().stop(voice);
    playing_ = true;
    paused_ = false;
    position_ = 0.f;
    voice = audio.output().play(clip, loop, volume * audio.masterVolume());
    // Started while all audio is paused, the new voice is paused here unless the source ignores
    // that.
    audio.refreshVoice(*this);
}

void AudioSource::stop() {
    if (voice >= 0) stage().audio().output().stop(voice);
    voice = -1;
    playing_ = false;
    paused_ = false;
    position_ = 0.f;
}

void AudioSource::pause() {
    if (!playing_) return;
    paused_ = true;
    stage().audio().refreshVoice(*this);
}

void AudioSource::unpause() {
    if (!playing_) return;
    paused_ = false;
    stage().audio().refreshVoice(*this);
}

void AudioSource::advance(float dt, float length) {
    position_ += dt;
    if (length <= 0.f) {
        // Unknown length: a one-shot ends at once, a loop goes on.
        if (!loop) stop();
        return;
    }
    if (position_ >= length) {
        // The overshoot is kept: a 2-second loop that reaches 2.5 goes on from 0.5.
        if (loop)
            position_ = std::fmod(position_, length);
        else
            stop();
    }
}

void AudioSource::onDisable() {
    stop();
}

void AudioSource::onDestroy() {
    stop();
    // The list holds plain pointers, so this one must leave it before the object is gone.
    stage().audio().remove(*this);
}

}  // namespace engine
