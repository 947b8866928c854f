#include "engine/object/Time.h"

#include <algorithm>

namespace engine {

void Time::beginFrame(double realDelta) {
    double real = std::clamp(realDelta, 0.0, static_cast<double>(kMaxFrame));
    unscaledDeltaTime_ = static_cast<float>(real);
    deltaTime_ = static_cast<float>(real * timeScale_);
    time_ += real * timeScale_;
    realtime_ += real;
    accumulator_ += real * timeScale_;
    ++frameCount_;
}

bool Time::takePhysicsStep() {
    // A small tolerance keeps 50 steps in a second of 60 frames despite rounding.
    if (accumulator_ + 1e-9 < kFixedStep) return false;
    accumulator_ -= kFixedStep;
    ++physicsSteps_;
    return true;
}

}  // namespace engine
