#pragma once
// The last step of the mix: every sound playing at once is summed, which on a busy level can
// go past full scale and clip. The limiter first lowers the whole mix by a fixed headroom,
// which keeps the sounds' loudness relative to each other, and then turns the gain down at
// once wherever the sum would still pass the ceiling, letting it rise back slowly. The mix
// therefore never reaches full scale, and a quiet moment sounds as it was made.

#include <cstddef>

namespace engine {

class Limiter {
public:
    static constexpr float kHeadroom = 0.6f;  // the fixed gain of the whole mix
    static constexpr float kCeiling = 0.89f;  // about 1 dB below full scale
    static constexpr float kReleaseSeconds = 0.25f;

    explicit Limiter(int sampleRate = 44100);

    // Limits interleaved samples of `channels` channels in place; full scale is 1.
    void process(float* samples, size_t frames, int channels);

    // The gain the limiter adds on top of the headroom now: 1 when it is not limiting.
    float gain() const { return gain_; }

private:
    float gain_ = 1.f;
    float releasePerFrame_;
};

}  // namespace engine
