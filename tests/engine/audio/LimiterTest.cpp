/*
 * Feeds synthetic stereo mixes through a Limiter in place, then looks at the samples and at the
 * gain left behind. One mix is far over full scale, one fits below it, and one goes from loud to
 * quiet on the same limiter, since the gain carries over from call to call.
 */
#include "engine/audio/Limiter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

using engine::Limiter;

namespace {

constexpr int kRate = 44100;

// `seconds` of stereo: the sum of sines of the given loudness, 1 being full scale.
std::vector<float> mix(std::initializer_list<float> loudness, float seconds) {
    // Left and right are interleaved, hence twice the frames: 0.5 s is 22050 frames and 44100
    // floats.
    std::vector<float> out(static_cast<size_t>(seconds * kRate) * 2);
    for (size_t f = 0; f < out.size() / 2; ++f) {
        float t = static_cast<float>(f) / kRate, sum = 0, pitch = 220;
        for (float l : loudness) {
            sum += l * std::sin(6.2831853f * pitch * t);
            // Pitches run 220, 330, 495 and so on, so the sines differ instead of being one louder
            // sine.
            pitch *= 1.5f;
        }
        out[2 * f] = out[2 * f + 1] = sum;
    }
    return out;
}

float peak(const std::vector<float>& samples) {
    float p = 0;
    for (float s : samples)
        p = std::max(p, std::fabs(s));
    return p;
}

}  // namespace

TEST(Limiter, TheLoudestMixStaysBelowTheCeiling) {
    Limiter limiter(kRate);
    std::vector<float> busy = mix({0.9f, 0.8f, 0.7f, 0.7f, 0.6f}, 1.f);
    // Makes sure the input really needs limiting; the five sines could add up to 3.7 at most.
    ASSERT_GT(peak(busy), 2.f);
    limiter.process(busy.data(), busy.size() / 2, 2);
    EXPECT_LE(peak(busy), Limiter::kCeiling * 1.0001f);
    EXPECT_GT(peak(busy), Limiter::kCeiling * 0.95f) << "loud stays loud";
}

TEST(Limiter, AQuietMixOnlyLosesTheHeadroomAndKeepsItsBalance) {
    Limiter limiter(kRate);
    // The sum cannot pass 0.75, so the gain has to stay at exactly 1.
    std::vector<float> quiet = mix({0.5f, 0.25f}, 0.5f), made = quiet;
    limiter.process(quiet.data(), quiet.size() / 2, 2);
    for (size_t i = 0; i < quiet.size(); ++i)
        ASSERT_FLOAT_EQ(quiet[i], made[i] * Limiter::kHeadroom) << "sample " << i;
    EXPECT_FLOAT_EQ(limiter.gain(), 1.f);
}

TEST(Limiter, TheGainComesBackAfterALoudMoment) {
    Limiter limiter(kRate);
    std::vector<float> loud = mix({1.f, 1.f, 1.f}, 0.2f), quiet = mix({0.1f}, 1.f);
    limiter.process(loud.data(), loud.size() / 2, 2);
    EXPECT_LT(limiter.gain(), 0.7f) << "it is limiting";
    limiter.process(quiet.data(), quiet.size() / 2, 2);
    EXPECT_GT(limiter.gain(), 0.97f);
}
