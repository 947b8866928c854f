#pragma once
// The one random generator of a world. The same seed gives the same sequence on every
// machine: the ranges are computed here, not by the standard library's distributions.

#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { setSeed(seed); }
    void setSeed(uint64_t seed) { engine_.seed(seed); }

    // An integer from `min` up to but excluding `maxExclusive`; `min` when the range is empty.
    int range(int min, int maxExclusive);
    // A float from `min` to `max`, both ends included.
    float range(float min, float max);
    float value() { return range(0.f, 1.f); }

private:
    std::mt19937_64 engine_;
};

}  // namespace engine
