#pragma once
// The clock of the running world. Game time is scaled by `timeScale` (0 is the pause);
// real time is not.

#include <cstdint>

namespace engine {

class World;

class Time {
public:
    static constexpr float kFixedStep = 0.02f;     // length of one physics step, seconds
    static constexpr float kMaxFrame = 1.f / 3.f;  // longest real frame time that counts

    float timeScale() const { return timeScale_; }
    void setTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }

    // Scaled frame time; inside a physics step, the length of that step.
    float deltaTime() const { return inPhysicsStep_ ? kFixedStep : deltaTime_; }
    float unscaledDeltaTime() const { return unscaledDeltaTime_; }
    float fixedDeltaTime() const { return kFixedStep; }

    double time() const { return time_; }          // game seconds since start
    double realtime() const { return realtime_; }  // real seconds since start
    double timeSinceSceneLoad() const { return time_ - sceneLoadTime_; }
    uint64_t scenesLoaded() const { return scenesLoaded_; }  // since start
    uint64_t frameCount() const { return frameCount_; }
    uint64_t physicsStepCount() const { return physicsSteps_; }
    bool inPhysicsStep() const { return inPhysicsStep_; }

private:
    // Driven by the world's frame loop alone.
    friend class World;
    void beginFrame(double realDelta);
    bool takePhysicsStep();  // true while the accumulator holds a whole step
    void setInPhysicsStep(bool b) { inPhysicsStep_ = b; }
    void markSceneLoaded() {
        sceneLoadTime_ = time_;
        ++scenesLoaded_;
    }

    float timeScale_ = 1.f;
    float deltaTime_ = 0.f;
    float unscaledDeltaTime_ = 0.f;
    double time_ = 0.0;
    double realtime_ = 0.0;
    double sceneLoadTime_ = 0.0;
    double accumulator_ = 0.0;
    uint64_t frameCount_ = 0;
    uint64_t physicsSteps_ = 0;
    uint64_t scenesLoaded_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
