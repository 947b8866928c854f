// An enemy's footprint in the level grid: inside the grid and at each of its edges, where
// only the cells that are there are written, anchor first, so that a reader following the
// grid's changes sees them in that order.
#include "game/enemies/EnemyFootprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "game/world/Grid.h"

using game::EnemyFootprint;
using game::Grid;

namespace {

constexpr int kSize = 6;

// The footprint's cells in the order they are written, those inside the grid alone.
std::vector<int> ExpectedCells(int anchorX, int anchorY) {
    std::vector<int> cells;
    for (auto [x, y] : {std::pair{anchorX, anchorY},
                        {anchorX + 1, anchorY},
                        {anchorX, anchorY - 1},
                        {anchorX + 1, anchorY - 1}})
        if (x >= 0 && y >= 0 && x < kSize && y < kSize) cells.push_back(y * kSize + x);
    return cells;
}

}  // namespace

TEST(EnemyFootprint, WritesAndClearsTheCellsInsideTheGridAnchorFirst) {
    struct Anchor {
        int x, y;
    };
    // Inside; at the left, right, bottom and top edges; in two corners; wholly outside.
    const Anchor anchors[] = {{2, 3}, {-1, 3}, {5, 3}, {2, 0}, {2, 6}, {5, 0}, {-1, 6}, {9, 9}};
    for (const Anchor& a : anchors) {
        SCOPED_TRACE(testing::Message() << "anchor (" << a.x << ", " << a.y << ")");
        Grid grid(kSize, kSize, game::cells::kEmpty);
        grid.trackChanges();
        EnemyFootprint::Write(grid, a.x, a.y);
        const std::vector<int> cells = ExpectedCells(a.x, a.y);
        EXPECT_EQ(grid.changedCells(), cells);
        for (int i = 0; i < kSize * kSize; ++i) {
            const bool anchor =
                !cells.empty() && cells.front() == a.y * kSize + a.x && i == cells.front();
            const bool body = !anchor && std::find(cells.begin(), cells.end(), i) != cells.end();
            EXPECT_EQ(grid.cells()[i], anchor ? EnemyFootprint::kAnchorCode
                                       : body ? EnemyFootprint::kBodyCode
                                              : game::cells::kEmpty)
                << "cell " << i;
        }
        grid.forgetChanges();
        EnemyFootprint::Clear(grid, a.x, a.y);
        EXPECT_EQ(grid.changedCells(), cells);
        EXPECT_EQ(grid, Grid(kSize, kSize, game::cells::kEmpty));
    }
}
