#include "engine/audio/Limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(int sampleRate)
    // The share of the way back to full gain made on each frame.
    : releasePerFrame_(
          1.f - std::exp(-1.f / (kReleaseSeconds * static_cast<float>(std::max(sampleRate, 1))))) {
}

void Limiter::process(float* samples, size_t frames, int channels) {
    if (channels <= 0) return;
    const size_t width = static_cast<size_t>(channels);
    for (size_t f = 0; f < frames; ++f) {
        float* frame = samples + f * width;
        float peak = 0.f;
        for (size_t c = 0; c < width; ++c) {
            frame[c] *= kHeadroom;
            peak = std::max(peak, std::fabs(frame[c]));
        }
        gain_ += (1.f - gain_) * releasePerFrame_;
        // At once, so that not even one sample passes the ceiling.
        if (peak * gain_ > kCeiling) gain_ = kCeiling / peak;
        for (size_t c = 0; c < width; ++c)
            frame[c] *= gain_;
    }
}

}  // namespace engine
