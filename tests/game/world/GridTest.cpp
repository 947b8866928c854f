// The level grid's watched codes: where the cells of a few codes are, kept through every kind
// of write, forgotten when the grid is assigned anew.
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "game/world/Grid.h"

using game::Grid;

namespace {

constexpr uint32_t kThreeAndEleven = 1u << 3 | 1u << 11;

std::vector<std::pair<int, int>> Watched(const Grid& g) {
    std::vector<std::pair<int, int>> cells;
    g.forEachWatched([&](int row, int column) { cells.emplace_back(row, column); });
    return cells;
}

// What a read of every cell finds: the order the watch must give too.
std::vector<std::pair<int, int>> ReadWhole(const Grid& g, uint32_t codes) {
    std::vector<std::pair<int, int>> cells;
    for (int row = 0; row < g.rows(); ++row)
        for (int column = 0; column < g.columns(); ++column) {
            const int code = g.at(row, column);
            if (code >= 0 && code < 32 && (codes >> code & 1u)) cells.emplace_back(row, column);
        }
    return cells;
}

}  // namespace

TEST(GridWatch, FindsTheCellsWrittenBeforeAndAfterTheWatchBegan) {
    for (int columns : {26, 64, 70}) {  // the last is wider than a row's word: read whole
        SCOPED_TRACE(columns);
        Grid g(26, columns, 0);
        g.set(0, 0, 3);
        g.set(25, columns - 1, 11);
        g.watchCodes(kThreeAndEleven);
        EXPECT_TRUE(g.watches(kThreeAndEleven));
        g.set(7, 5, 11);
        g.set(7, 2, 3);
        g.set(7, 3, 1);         // another code: not watched
        g.set(0, 0, 4);         // written over: no longer there
        g.set(25, columns, 3);  // outside: dropped
        const std::vector<std::pair<int, int>> expected{{7, 2}, {7, 5}, {25, columns - 1}};
        EXPECT_EQ(Watched(g), expected);
        EXPECT_EQ(Watched(g), ReadWhole(g, kThreeAndEleven));
    }
}

TEST(GridWatch, AFillAnAssignmentAndOtherCodesAreFollowed) {
    Grid g(3, 4, 0);
    g.watchCodes(kThreeAndEleven);
    g.fill(11);
    EXPECT_EQ(Watched(g).size(), 12u);
    g.fill(2);
    EXPECT_TRUE(Watched(g).empty());

    g.set(1, 1, 3);
    Grid other(3, 4, 0);
    other.set(2, 3, 3);
    g = other;  // assigned anew: the watch is over until asked again
    EXPECT_FALSE(g.watches(kThreeAndEleven));
    g.watchCodes(kThreeAndEleven);
    EXPECT_EQ(Watched(g), (std::vector<std::pair<int, int>>{{2, 3}}));

    g.set(0, 0, 1);
    g.watchCodes(1u << 1);  // other codes: read again
    EXPECT_EQ(Watched(g), (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST(GridWatch, TheCallMayWipeTheCellsItIsGiven) {
    Grid g(26, 26, 0);
    g.trackChanges();
    for (int column : {0, 1, 2, 25})
        g.set(12, column, 11);
    g.forgetChanges();
    g.watchCodes(kThreeAndEleven);
    g.forEachWatched([&](int row, int column) { g.set(row, column, 0); });
    EXPECT_TRUE(Watched(g).empty());
    EXPECT_EQ(g, Grid(26, 26, 0));
    // The wipe's writes are noted in the order a read of every cell would make them.
    EXPECT_EQ(g.changedCells(), (std::vector<int>{312, 313, 314, 337}));
}
