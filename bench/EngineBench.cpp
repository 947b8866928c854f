// Engine benchmarks: one physics step of a level-sized load, and one frame of a busy world.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/physics/Physics.h"
#include "engine/physics/TriggerBox.h"
#include "engine/world/World.h"

using namespace engine;

namespace {

class Mover : public Component {
public:
    float phase = 0;
    void onPhysicsStep() override {
        phase += 0.02f;
        Vec3 p = transform().position();
        p.x = 400 + 380 * std::sin(phase + static_cast<float>(object().id()));
        transform().setPosition(p);
    }
};

// About 3,000 wall-part shapes (four 16 x 16 parts per cell) and 40 moving ones.
void buildLevelShapes(World& world) {
    int parts = 0;
    for (int row = 0; row < 32 && parts < 3000; ++row)
        for (int col = 0; col < 26 && parts < 3000; ++col) {
            Object& cell = world.create("cell");
            cell.transform().setPosition({32.f * col, 32.f * row, 0});
            for (int q = 0; q < 4 && parts < 3000; ++q, ++parts) {
                Object& part = world.create("part", &cell);
                part.setTag("wall");
                part.setLayer(1);
                part.transform().setLocalPosition({8.f + 16.f * (q % 2), 8.f + 16.f * (q / 2), 0});
                part.add<TriggerBox>(Vec2{16, 16}, Vec2{}, true);
            }
        }
    for (int i = 0; i < 40; ++i) {
        Object& o = world.create("moving");
        o.setLayer(i < 20 ? 2 : 3);
        o.transform().setPosition({32.f * (i % 26), 20.f * static_cast<float>(i), 30});
        o.add<TriggerBox>(i < 20 ? Vec2{8, 8} : Vec2{64, 64});
        o.add<Mover>();
    }
    world.physics().setLayersTouch(1, 1, false);
    world.physics().setLayersTouch(1, 3, false);  // tanks do not touch wall parts
}

void PhysicsStepOfALevel(benchmark::State& state) {
    log::setLevel(log::Level::Error);
    World world;
    buildLevelShapes(world);
    world.runFrame(0.02);
    for (auto _ : state) {
        world.runFrame(0.02);  // one physics step with its movers, plus an idle frame
    }
    state.counters["shapes"] = static_cast<double>(world.physics().shapeCount());
    state.counters["contacts"] = static_cast<double>(world.physics().contactCount());
}
BENCHMARK(PhysicsStepOfALevel)->Unit(benchmark::kMicrosecond);

class Ticker : public Component {
public:
    int frames = 0;
    void onFrame() override { ++frames; }
};

class Timer : public Component {
public:
    Routine Loop(float seconds) {
        while (true) {
            co_await WaitSeconds(seconds);
            co_await NextFrame{};
        }
    }
};

void FrameOfABusyWorld(benchmark::State& state) {
    log::setLevel(log::Level::Error);
    World world;
    for (int i = 0; i < 1000; ++i)
        world.create("ticker").add<Ticker>();
    for (int i = 0; i < 200; ++i) {
        auto& t = world.create("timer").add<Timer>();
        t.start(t.Loop(0.05f * static_cast<float>(1 + i % 20)));
    }
    world.runFrame(1.0 / 60);
    for (auto _ : state)
        world.runFrame(1.0 / 60);
}
BENCHMARK(FrameOfABusyWorld)->Unit(benchmark::kMicrosecond);

}  // namespace
