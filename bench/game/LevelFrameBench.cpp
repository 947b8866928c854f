// One frame of a level of the game's own content, as it is played: the game alone (the
// player's tank holds still while the enemies roam, fire and break bricks), and with the
// autoplay bot steering. Each reports its heap allocations per frame, counted by the
// program's operator new, and the enemies on the field.
#include <benchmark/benchmark.h>

#include "bench/game/PlayedLevel.h"
#include "bench/support/Allocations.h"

namespace {

constexpr int kWarmUpFrames = 900;  // 15 s: past the start screen, four enemies out

void Report(benchmark::State& state, uint64_t allocations) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = game::shared().AIAlive;
}

void LevelFrame(benchmark::State& state, bool withTheBot) {
    engine::log::setLevel(engine::log::Level::Error);
    bench::PlayedLevel level(BRICKFIRE_ASSET_DIR, static_cast<int>(state.range(0)),
                             static_cast<int>(state.range(1)));
    level.keepGoing();
    if (withTheBot) level.letTheBotPlay();
    level.frames(kWarmUpFrames);
    uint64_t allocations = 0;
    for (auto _ : state) {
        bench::AllocationCounter count;
        level.step();
        allocations += count.count();
        level.hold();
    }
    Report(state, allocations);
    engine::log::setLevel(engine::log::Level::Info);
}

void GameFrameOfALevel(benchmark::State& state) {
    LevelFrame(state, false);
}
void GameFrameOfALevelWithTheBot(benchmark::State& state) {
    LevelFrame(state, true);
}

// World 1 level 1, and a level of the last world with more steel and water. The bot clears
// a level in about two minutes: its run is held to 50 s after the warm-up.
BENCHMARK(GameFrameOfALevel)->Args({1, 1})->Args({5, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameOfALevelWithTheBot)
    ->Args({1, 1})
    ->Args({5, 20})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
