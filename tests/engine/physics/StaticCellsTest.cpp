// The static shapes' cells: near ones in the block, far ones beside it, each cell giving
// back its shapes in the order they were filed, however the block grew meanwhile.
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/physics/StaticCells.h"

using engine::StaticCells;

namespace {

std::vector<int> Filed(const StaticCells& cells, int cx, int cy) {
    const std::vector<int>* ids = cells.at(cx, cy);
    return ids ? *ids : std::vector<int>{};
}

struct Cell {
    int cx, cy, id;
};

TEST(StaticCells, EveryCellGivesBackItsShapesInTheOrderFiled) {
    // In this order: the block grows around the first cells; (52, 0) lies beyond its
    // greatest size when filed, and inside it once (50, 0) stretches it.
    const Cell filed[] = {{0, 0, 1},  {3, 2, 2},        {0, 0, 3},   {-5, -7, 4},
                          {52, 0, 5}, {1000, -1000, 6}, {40, 0, 7},  {INT_MAX, INT_MIN, 8},
                          {50, 0, 9}, {52, 0, 10},      {-5, -7, 11}};
    StaticCells cells;
    for (const Cell& c : filed)
        cells.add(c.cx, c.cy, c.id);
    const struct {
        int cx, cy;
        std::vector<int> ids;
    } expected[] = {{0, 0, {1, 3}},          {3, 2, {2}},           {-5, -7, {4, 11}},
                    {52, 0, {5, 10}},        {1000, -1000, {6}},    {40, 0, {7}},
                    {INT_MAX, INT_MIN, {8}}, {50, 0, {9}},          {1, 1, {}},
                    {-1000, 1000, {}},       {INT_MIN, INT_MAX, {}}};
    for (const auto& e : expected)
        EXPECT_EQ(Filed(cells, e.cx, e.cy), e.ids) << e.cx << ", " << e.cy;
}

TEST(StaticCells, ARemovedShapeLeavesItsCellsNearAndFar) {
    StaticCells cells;
    const Cell filed[] = {{0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {900, 900, 4}, {900, 900, 5}};
    for (const Cell& c : filed)
        cells.add(c.cx, c.cy, c.id);
    cells.remove(0, 0, 2);
    cells.remove(900, 900, 4);
    cells.remove(900, 900, 5);
    cells.remove(7, 7, 1);  // never filed there: nothing changes
    EXPECT_EQ(Filed(cells, 0, 0), (std::vector<int>{1, 3}));
    EXPECT_EQ(Filed(cells, 900, 900), std::vector<int>{});
    cells.add(900, 900, 6);
    EXPECT_EQ(Filed(cells, 900, 900), std::vector<int>{6});
}

}  // namespace
