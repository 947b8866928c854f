#pragma once
// Small helpers for tests that drive an engine world frame by frame.

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/world/World.h"

namespace testing_support {

constexpr double kFrame = 1.0 / 60.0;

// Runs frames of `frame` real seconds until `seconds` of real time have passed.
inline void runFor(engine::World& w, double seconds, double frame = kFrame) {
    int frames = static_cast<int>(seconds / frame + 0.5);
    for (int i = 0; i < frames; ++i)
        w.runFrame(frame);
}

inline void runFrames(engine::World& w, int frames, double frame = kFrame) {
    for (int i = 0; i < frames; ++i)
        w.runFrame(frame);
}

// Collects log lines while it lives.
class LogCapture {
public:
    LogCapture() {
        engine::log::setSink(
            [this](engine::log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::log::setSink(nullptr); }
    bool contains(const std::string& part) const {
        for (const auto& l : lines)
            if (l.find(part) != std::string::npos) return true;
        return false;
    }
    std::vector<std::string> lines;
};

// A component whose steps are given by the test.
class Probe : public engine::Component {
public:
    explicit Probe(std::vector<std::string>* j = nullptr, std::string l = "")
        : journal(j), label(std::move(l)) {}
    std::function<void(Probe&, const char*)> on;
    std::vector<std::string>* journal;
    std::string label;

    void note(const char* step) {
        if (journal) journal->push_back(label + ":" + step);
        if (on) on(*this, step);
    }
    void onCreate() override { note("create"); }
    void onStart() override { note("start"); }
    void onFrame() override { note("frame"); }
    void onLateFrame() override { note("late"); }
    void onPhysicsStep() override { note("physics"); }
    void onEnable() override { note("enable"); }
    void onDisable() override { note("disable"); }
    void onDestroy() override { note("destroy"); }
};

}  // namespace testing_support
