// One frame of a level of the game's own content, as it is played: the game alone (the
// player's tank holds still while the enemies roam, fire and break bricks), the same with
// the player's tank firing (a shot and its explosion every few frames), and with the
// autoplay bot steering. Each reports its heap allocations per frame, counted by the
// program's operator new, its lookups of objects by name or tag, and the enemies on the
// field. A whole level played by the bot, from its opening to the tally, is timed too, and
// the same game without the bot.
#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

#include "bench/game/PlayedLevel.h"
#include "bench/support/Allocations.h"

namespace {

constexpr int kWarmUpFrames = 900;  // 15 s: past the start screen, four enemies out

constexpr int kFramesBetweenShots = 20;

void Report(benchmark::State& state, uint64_t allocations, uint64_t lookups) {
    state.counters["allocs/frame"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    state.counters["lookups/frame"] =
        benchmark::Counter(static_cast<double>(lookups), benchmark::Counter::kAvgIterations);
    state.counters["enemies"] = game::shared().AIAlive;
}

enum class Player { HoldsStill, Fires, Bot };

// The player's input of frame `n`: a fresh press of the fire button every few frames.
engine::InputFrame InputOf(Player player, int64_t n) {
    engine::InputFrame input;
    if (player == Player::Fires && n % kFramesBetweenShots == 0)
        input.buttons = engine::bit(engine::Button::Fire1);
    return input;
}

void LevelFrame(benchmark::State& state, Player player) {
    engine::log::setLevel(engine::log::Level::Error);
    bench::PlayedLevel level(BRICKFIRE_ASSET_DIR, static_cast<int>(state.range(0)),
                             static_cast<int>(state.range(1)));
    level.keepGoing();
    if (player == Player::Bot) level.letTheBotPlay();
    for (int n = 0; n < kWarmUpFrames; ++n) {
        level.step(InputOf(player, n));
        level.hold();
    }
    uint64_t allocations = 0;
    const uint64_t lookupsBefore = level.world().lookupsByName();
    int64_t n = kWarmUpFrames;
    for (auto _ : state) {
        engine::InputFrame input = InputOf(player, n++);
        bench::AllocationCounter count;
        level.step(std::move(input));
        allocations += count.count();
        level.hold();
    }
    Report(state, allocations, level.world().lookupsByName() - lookupsBefore);
    engine::log::setLevel(engine::log::Level::Info);
}

void GameFrameOfALevel(benchmark::State& state) {
    LevelFrame(state, Player::HoldsStill);
}
void GameFrameOfALevelFiring(benchmark::State& state) {
    LevelFrame(state, Player::Fires);
}
void GameFrameOfALevelWithTheBot(benchmark::State& state) {
    LevelFrame(state, Player::Bot);
}

// A whole level played by the bot headless, from the level's opening until the tally is up
// (or 15 minutes of game time), as `brickfire --headless --autoplay` plays it.
void WholeLevelWithTheBot(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    constexpr int kMostFrames = 15 * 60 * 60;
    int frames = 0;
    for (auto _ : state) {
        bench::PlayedLevel level(BRICKFIRE_ASSET_DIR, static_cast<int>(state.range(0)),
                                 static_cast<int>(state.range(1)), 1);
        level.letTheBotPlay();
        for (frames = 0; frames < kMostFrames && !level.handedOver(); ++frames)
            level.step();
    }
    state.counters["game seconds"] = frames * bench::kFrame;
    engine::log::setLevel(engine::log::Level::Info);
}

// The same level's game alone: the inputs the bot (and the continue answer) gave, recorded
// in a first play that is not timed, given back frame by frame without them. The same game is
// played, so the difference from WholeLevelWithTheBot is what the bot costs.
void WholeLevelOfTheBotsGameAlone(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    constexpr int kMostFrames = 15 * 60 * 60;
    const int world = static_cast<int>(state.range(0)), number = static_cast<int>(state.range(1));
    std::vector<engine::InputFrame> inputs;
    {
        bench::PlayedLevel level(BRICKFIRE_ASSET_DIR, world, number, 1);
        level.letTheBotPlay();
        while (static_cast<int>(inputs.size()) < kMostFrames && !level.handedOver())
            inputs.push_back(level.step());
    }
    for (auto _ : state) {
        bench::PlayedLevel level(BRICKFIRE_ASSET_DIR, world, number, 1);
        for (const engine::InputFrame& input : inputs)
            level.step(input);
    }
    state.counters["game seconds"] = static_cast<double>(inputs.size()) * bench::kFrame;
    engine::log::setLevel(engine::log::Level::Info);
}

// World 1 level 1, and a level of the last world with more steel and water. The bot clears
// a level in about two minutes: its run is held to 50 s after the warm-up.
BENCHMARK(GameFrameOfALevel)->Args({1, 1})->Args({5, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameOfALevelFiring)->Args({1, 1})->Args({5, 20})->Unit(benchmark::kMicrosecond);
BENCHMARK(GameFrameOfALevelWithTheBot)
    ->Args({1, 1})
    ->Args({5, 20})
    ->Iterations(3000)
    ->Unit(benchmark::kMicrosecond);
// A level of each world, the first of the first and the last of the last among them,
// each played once.
void LevelOfEachWorld(benchmark::internal::Benchmark* b) {
    for (const auto& [world, level] : {std::pair{1, 1}, {2, 9}, {3, 18}, {4, 27}, {5, 35}})
        b->Args({world, level});
    b->Iterations(1)->Unit(benchmark::kMillisecond);
}
BENCHMARK(WholeLevelWithTheBot)->Apply(LevelOfEachWorld);
BENCHMARK(WholeLevelOfTheBotsGameAlone)->Apply(LevelOfEachWorld);

}  // namespace
