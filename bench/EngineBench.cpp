// Engine benchmarks: one physics step of a level-sized load, bullets in flight over a level,
// and one frame of a busy world.
#include <benchmark/benchmark.h>

#include <cmath>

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

// A bullet: 8 x 8, at 480 units a second along x, back to the other side of the field when
// it leaves it (which counts as being put there, not as a move).
class Bullet : public Component {
public:
    float speed = 480;
    void onPhysicsStep() override {
        Vec3 p = transform().position();
        p.x += speed * Time::kFixedStep;
        if (p.x > 832) p.x -= 832;
        if (p.x < 0) p.x += 832;
        transform().setPosition(p);
    }
};

// A field of 26 x 26 cells with a row of brick (four 16 x 16 static parts a cell) on every
// other row, and `count` bullets flying in the lanes between, half of them each way, so
// that they keep meeting head-on.
void buildBulletField(World& world, int count) {
    constexpr int kBulletLayer = 1, kWallLayer = 2;
    for (int row = 0; row < 26; row += 2)
        for (int col = 0; col < 26; ++col)
            for (int q = 0; q < 4; ++q) {
                Object& part = world.create("part");
                part.setLayer(kWallLayer);
                part.transform().setPosition(
                    {32.f * col + 8.f + 16.f * (q % 2), 32.f * row + 8.f + 16.f * (q / 2), 0});
                part.add<TriggerBox>(Vec2{16, 16}, Vec2{}, true);
            }
    for (int i = 0; i < count; ++i) {
        Object& o = world.create("bullet");
        o.setLayer(kBulletLayer);
        int lane = 1 + 2 * (i % 13);
        o.transform().setPosition({static_cast<float>((i * 197) % 832), 32.f * lane + 16.f, 20});
        o.add<TriggerBox>(Vec2{8, 8});
        o.add<Bullet>().speed = i % 2 ? 480.f : -480.f;
    }
    world.physics().setLayersTouch(kWallLayer, kWallLayer, false);
}

void BulletsInFlight(benchmark::State& state) {
    log::setLevel(log::Level::Error);
    World world;
    buildBulletField(world, static_cast<int>(state.range(0)));
    world.runFrame(0.02);
    for (auto _ : state)
        world.runFrame(0.02);  // one physics step and the frame around it
    state.counters["shapes"] = static_cast<double>(world.physics().shapeCount());
}
BENCHMARK(BulletsInFlight)->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond);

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
