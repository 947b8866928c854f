// The enemies' weight map on a 26 x 26 level: the wavefront of the game against the
// sweep-by-sweep reference, with the target out of reach (the reference's worst case:
// 677 sweeps) and on a typical hunt from a spawn point to the base.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/WeightMapReference.h"
#include "engine/base/Log.h"
#include "game/enemies/WeightMap.h"

namespace {

struct Case {
    game::Grid initial;
    int startX, startY;
};

// A level in the usual style: pairs of brick columns with gaps, a steel pair in the
// middle, water on one side, and the base walled in at the bottom.
game::Grid TypicalLevel() {
    // clang-format off
    const std::vector<std::string> rows = {  // row 25 first, as the level is seen
        "3000000000003000000000003 ",
        "00000000000000000000000000",
        "00110011001100110011001100",
        "00110011001100110011001100",
        "00110011001100110011001100",
        "00110011001122110011001100",
        "00110011001122110011001100",
        "00110011000000000011001100",
        "00000000001100110000000000",
        "00000000001100110000000000",
        "00001111000000000011110011",
        "00001111000000000011110022",
        "00000000001100110000000000",
        "00110011001111110011001100",
        "00110011001100110011001100",
        "00110011001100110011001100",
        "00000000000000000000000000",
        "00000000110000001100007777",
        "00000000110000001100007777",
        "00110011001100110011001100",
        "00110011001100110011001100",
        "00110011000000000011001100",
        "00000011000000000011001100",
        "00000000000555500000000000",
        "00000000000599500000011000",
        "00000000000599500000011000",
    };
    // clang-format on
    game::Grid level(26, 26);
    for (int i = 0; i < 26; ++i)
        for (int x = 0; x < 26; ++x) {
            char ch = rows[size_t(i)][size_t(x)];
            level.set(25 - i, x, ch == ' ' ? 0 : ch - '0');
        }
    return level;
}

Case TypicalHunt() {
    game::Grid level = TypicalLevel();
    int targetY = 1;
    return {game::WeightMap::Initial(level, 0, 25, 8, targetY), 0, 25};
}

// An open field with the tank walled in by steel: nothing reaches it.
Case UnreachableTarget() {
    game::Grid level(26, 26, 0);
    for (int x = 18; x <= 23; ++x)
        level.set(22, x, 2), level.set(17, x, 2);
    for (int y = 17; y <= 22; ++y)
        level.set(y, 18, 2), level.set(y, 23, 2);
    int targetY = 1;
    return {game::WeightMap::Initial(level, 20, 20, 8, targetY), 20, 20};
}

template <Case (*MakeCase)(), bool kReference>
void Spread(benchmark::State& state) {
    engine::log::setLevel(engine::log::Level::Error);
    const Case c = MakeCase();
    game::Grid weights;
    for (auto _ : state) {
        weights = c.initial;
        if constexpr (kReference)
            reference::SpreadBySweeps(weights, c.startX, c.startY);
        else
            game::WeightMap::Spread(weights, c.startX, c.startY);
        benchmark::DoNotOptimize(weights);
    }
    state.counters["steps_to_tank"] = weights.at(c.startY, c.startX);  // -1: out of reach
}

}  // namespace

BENCHMARK(Spread<UnreachableTarget, false>)
    ->Name("WeightMap/Unreachable/Wavefront")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Spread<UnreachableTarget, true>)
    ->Name("WeightMap/Unreachable/Reference")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Spread<TypicalHunt, false>)
    ->Name("WeightMap/Typical/Wavefront")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(Spread<TypicalHunt, true>)
    ->Name("WeightMap/Typical/Reference")
    ->Unit(benchmark::kMicrosecond);
