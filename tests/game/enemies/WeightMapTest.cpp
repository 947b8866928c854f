// The enemies' weight map: the values of the wavefront against the sweep-by-sweep
// reference on many grids, and the rules a tank relies on.
#include <gtest/gtest.h>

#include <random>

#include "bench/WeightMapReference.h"
#include "game/enemies/WeightMap.h"
#include "tests/support/GridText.h"

using game::Grid;
using game::WeightMap;

namespace {

enum class Spreader { kReference, kWholeLook, kFromTarget };

Grid Built(const Grid& level, int sx, int sy, int tx, int ty, Spreader spreader) {
    Grid weights = WeightMap::Initial(level, sx, sy, tx, ty);
    switch (spreader) {
        case Spreader::kReference:
            reference::SpreadBySweeps(weights, sx, sy);
            break;
        case Spreader::kWholeLook:
            WeightMap::Spread(weights, sx, sy);
            break;
        case Spreader::kFromTarget:
            WeightMap::SpreadFromTarget(weights, sx, sy, tx, ty);
            break;
    }
    return weights;
}

// Both spreads, the one that looks for the target's cells and the one told where it is.
void ExpectSameAsReference(const Grid& level, int sx, int sy, int tx, int ty) {
    const Grid expected = Built(level, sx, sy, tx, ty, Spreader::kReference);
    for (Spreader spreader : {Spreader::kWholeLook, Spreader::kFromTarget})
        ASSERT_EQ(Built(level, sx, sy, tx, ty, spreader), expected)
            << "start (" << sx << ", " << sy << "), target (" << tx << ", " << ty << ")"
            << (spreader == Spreader::kFromTarget ? ", told the target" : "");
}

}  // namespace

TEST(WeightMapTest, MatchesTheSweepsOnRandomLevels) {
    std::mt19937 rng(7);
    const int codes[] = {0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11};
    for (int round = 0; round < 250; ++round) {
        const int density = round % 5;  // from open fields to crowded ones
        Grid level(26, 26, 0);
        for (int y = 0; y < 26; ++y)
            for (int x = 0; x < 26; ++x)
                if (int(rng() % 10) < density * 2) level.set(y, x, codes[rng() % std::size(codes)]);
        const int sx = int(rng() % 25), sy = 1 + int(rng() % 25);
        const int tx = int(rng() % 25), ty = int(rng() % 26);
        level.set(sy, sx, 3);
        ExpectSameAsReference(level, sx, sy, tx, ty);
    }
}

TEST(WeightMapTest, MatchesTheSweepsOnHandMadeLevels) {
    struct Fixture {
        std::vector<std::string> rows;
        int sx, sy, tx, ty;
    };
    const std::vector<Fixture> fixtures = {
        // open field, tank in a corner, target in row 0 (moved to row 1)
        {{}, 0, 25, 8, 0},
        // the tank walled in by steel: out of reach
        {{".......", ".@@@@@.", ".@...@.", ".@.S.@.", ".@...@.", ".@@@@@.", "......."}, 3, 3, 0, 1},
        // a corridor one cell wide: a 2 x 2 tank never fits
        {{"#######", ".......", "#######", ".......", "......."}, 0, 1, 5, 4},
        // trees and ice are open, water is not
        {{"TT...", "__~~.", "..~~.", ".....", "....."}, 0, 4, 3, 1},
        // bricks around the tank's own anchor
        {{"......", ".S##..", ".####.", "..##..", "......"}, 1, 3, 4, 1},
        // the tank's own footprint, and another tank's on the way
        {{"......", ".SB...", ".BB...", "...SB.", "...BB.", "......"}, 1, 4, 4, 0},
        // start and target the same cell
        {{"....", "....", "...."}, 1, 2, 1, 2},
    };
    for (const Fixture& f : fixtures) {
        Grid level = f.rows.empty() ? Grid(26, 26, 0) : testing_support::GridFromText(f.rows);
        ExpectSameAsReference(level, f.sx, f.sy, f.tx, f.ty);
    }
}

TEST(WeightMapTest, CountsStepsFromTheTargetOverAnOpenField) {
    Grid level(6, 6, 0);
    Grid w = Built(level, 0, 5, 3, 2, Spreader::kWholeLook);
    EXPECT_EQ(w.at(2, 3), 0);
    EXPECT_EQ(w.at(2, 2), 1);  // left
    EXPECT_EQ(w.at(3, 3), 1);  // up
    EXPECT_EQ(w.at(2, 4), 1);  // right: its footprint's own cells were opened
    EXPECT_EQ(w.at(1, 3), 1);  // down
    EXPECT_GT(w.at(5, 0), 1);  // the tank's anchor was reached
}

TEST(WeightMapTest, OpensOnlyTheTanksOwnEnemyCells) {
    // This tank anchored at (0, 3), another at (4, 3).
    Grid level = testing_support::GridFromText(
        {"........", "........", "SB..SB..", "BB..BB..", "........", "........"});
    int ty = 5;
    Grid w = WeightMap::Initial(level, 0, 3, 6, ty);
    EXPECT_EQ(w.at(3, 0), -1);  // own anchor
    EXPECT_EQ(w.at(3, 1), -1);  // own footprint, same row
    EXPECT_EQ(w.at(2, 0), -1);  // own footprint, row below
    EXPECT_EQ(w.at(3, 4), -2);  // the other tank's anchor
    EXPECT_EQ(w.at(3, 5), -2);  // the other tank's cell beside its anchor
    EXPECT_EQ(w.at(2, 4),
              -1);  // any enemy cell in the row below this tank's anchor counts as its own
}

TEST(WeightMapTest, LeavesAnUnreachableStartOpen) {
    Grid level = testing_support::GridFromText({"........", ".@@@@@@.", ".@....@.", ".@.S..@.",
                                                ".@....@.", ".@@@@@@.", "........", "........"});
    Grid w = Built(level, 3, 4, 0, 1, Spreader::kFromTarget);
    EXPECT_EQ(w.at(4, 3), -1);
    EXPECT_GT(w.at(1, 6), 0);  // the open rows below the box were filled
}
