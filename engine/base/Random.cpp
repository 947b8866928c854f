#include "engine/base/Random.h"

namespace engine {

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do {
        r = engine_();
    } while (r >= limit);
    return static_cast<int>(static_cast<int64_t>(min) + static_cast<int64_t>(r % span));
}

float Random::range(float min, float max) {
    // 24 random bits over 2^24 - 1 reach both 0 and 1 exactly.
    constexpr uint32_t kSteps = (1u << 24) - 1;
    uint32_t bits = static_cast<uint32_t>(engine_() >> 40);
    float t = static_cast<float>(bits) / static_cast<float>(kSteps);
    return min + (max - min) * t;
}

}  // namespace engine
