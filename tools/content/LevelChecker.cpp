/*
 * Checks a level in two stages: first the cells that must hold fixed contents, then the routes a 2
 * x 2 tank needs. The routes are found by a breadth-first search over tank anchors, where
 * footprintFits() decides which anchors exist. Row 0 is the bottom row, so the spawn points lie at
 * the top and an anchor's second row is the one below it. check() starts the second stage only if
 * the first found nothing.
 */
#include "tools/content/LevelChecker.h"

#include <array>
#include <queue>
#include <sstream>

namespace tools {

namespace {

std::string where(int column, int row) {
    std::ostringstream out;
    out << "column " << column << ", row " << row;
    return out.str();
}

// A footprint anchored at (column, row) covers columns column..column+1, rows row-1..row.
bool footprintFits(const LevelGrid& grid, CellPos anchor) {
    // The bounds must be tested before the cells are read. An anchor in column 24 also needs
    // column 25 to exist.
    if (anchor.column < 0 || anchor.column + 1 >= LevelGrid::kSize) return false;
    if (anchor.row - 1 < 0 || anchor.row >= LevelGrid::kSize) return false;
    for (int dc = 0; dc < 2; ++dc) {
        for (int dr = 0; dr < 2; ++dr) {
            Cell cell = grid.at(anchor.column + dc, anchor.row - dr);
            // Spawn cells are admitted by name because each route starts on one; if they were
            // refused, reachable() would fail at its first test.
            if (!LevelGrid::enterable(cell) && cell != Cell::Spawn) return false;
        }
    }
    return true;
}

// Adds one line if the cell differs and nothing if it matches. The position is not tested against
// the grid, so callers must pass cells inside it.
void expect(std::vector<std::string>& problems, const LevelGrid& grid, int column, int row,
            Cell cell, const char* what) {
    if (grid.at(column, row) == cell) return;
    problems.push_back(std::string(what) + " expected at " + where(column, row) + ", found '" +
                       LevelGrid::charOf(grid.at(column, row)) + "'");
}

}  // namespace

std::vector<std::string> LevelChecker::check(const LevelGrid& grid) {
    auto problems = checkFixedPlaces(grid);
    if (!problems.empty()) return problems;  // routes mean little around a broken base
    return checkRoutes(grid);
}

std::vector<std::string> LevelChecker::checkFixedPlaces(const LevelGrid& grid) {
    std::vector<std::string> problems;
    // The total catches spawn cells in extra places, while the loop below catches misplaced ones:
    // with one moved elsewhere the count is still 3, but its proper place is reported.
    int spawnCount = 0;
    for (int row = 0; row < LevelGrid::kSize; ++row)
        for (int column = 0; column < LevelGrid::kSize; ++column)
            if (grid.at(column, row) == Cell::Spawn) ++spawnCount;
    if (spawnCount != 3) problems.push_back(std::to_string(spawnCount) + " spawn points, not 3");

    for (CellPos spawn : kSpawns) {
        // The spawn cell is the upper left of its 2 x 2 place. For (12, 25), the cells (13, 25),
        // (12, 24) and (13, 24) must be empty.
        expect(problems, grid, spawn.column, spawn.row, Cell::Spawn, "spawn point");
        for (int dc = 0; dc < 2; ++dc)
            for (int dr = 0; dr < 2; ++dr)
                if (dc != 0 || dr != 0)
                    expect(problems, grid, spawn.column + dc, spawn.row - dr, Cell::Empty,
                           "empty ground beside a spawn point");
    }
    for (int column = 12; column <= 13; ++column)
        for (int row = 0; row <= 1; ++row)
            expect(problems, grid, column, row, Cell::Base, "base");
    // Two side walls of three cells each and the two cells on top at row 2 make the 8 wall cells
    // counted below.
    for (int row = 0; row <= 2; ++row) {
        expect(problems, grid, 11, row, Cell::BaseWall, "base wall");
        expect(problems, grid, 14, row, Cell::BaseWall, "base wall");
    }
    expect(problems, grid, 12, 2, Cell::BaseWall, "base wall");
    expect(problems, grid, 13, 2, Cell::BaseWall, "base wall");

    // The tests above look only at the proper places; these totals reveal base or wall cells
    // anywhere else.
    int baseCount = 0, wallCount = 0;
    for (int row = 0; row < LevelGrid::kSize; ++row) {
        for (int column = 0; column < LevelGrid::kSize; ++column) {
            if (grid.at(column, row) == Cell::Base) ++baseCount;
            if (grid.at(column, row) == Cell::BaseWall) ++wallCount;
        }
    }
    if (baseCount != 4) problems.push_back(std::to_string(baseCount) + " base cells, not 4");
    if (wallCount != 8) problems.push_back(std::to_string(wallCount) + " base wall cells, not 8");

    // The anchor (8, 1) stands for columns 8 to 9 and rows 0 to 1.
    for (int column = kPlayerStart.column; column <= kPlayerStart.column + 1; ++column)
        for (int row = kPlayerStart.row - 1; row <= kPlayerStart.row; ++row)
            expect(problems, grid, column, row, Cell::Empty, "empty ground at the player's start");
    return problems;
}

std::vector<std::string> LevelChecker::checkRoutes(const LevelGrid& grid) {
    std::vector<std::string> problems;
    for (CellPos spawn : kSpawns) {
        if (!reachable(grid, spawn, kBaseAttack))
            problems.push_back("no way from the spawn point at " + where(spawn.column, spawn.row) +
                               " to the base-attack cell at " +
                               where(kBaseAttack.column, kBaseAttack.row));
        // Both anchors are (8, 1) at present, so the second search is skipped. It takes effect
        // once the two constants differ.
        if (!(kPlayerStart == kBaseAttack) && !reachable(grid, spawn, kPlayerStart))
            problems.push_back("no way from the spawn point at " + where(spawn.column, spawn.row) +
                               " to the player's start");
    }
    return problems;
}

// Breadth-first search over anchors. Because the whole footprint is tested at each step, a gap one
// cell wide does not let the tank through. If either end does not fit, the answer is false without
// a search.
bool LevelChecker::reachable(const LevelGrid& grid, CellPos from, CellPos to) {
    if (!footprintFits(grid, from) || !footprintFits(grid, to)) return false;
    constexpr int n = LevelGrid::kSize;
    std::array<bool, n * n> seen{};
    std::queue<CellPos> open;
    auto visit = [&](CellPos p) {
        // This must come before the index is computed, since neighbours may lie outside the grid
        // and `seen` has no room for them.
        if (!footprintFits(grid, p)) return;
        auto& flag = seen[static_cast<size_t>(p.row * n + p.column)];
        if (flag) return;
        // Marking on entry to the queue, not on leaving it, means an anchor is queued at most
        // once, so the search ends.
        flag = true;
        open.push(p);
    };
    visit(from);
    while (!open.empty()) {
        CellPos p = open.front();
        open.pop();
        if (p == to) return true;
        visit({p.column + 1, p.row});
        visit({p.column - 1, p.row});
        visit({p.column, p.row + 1});
        visit({p.column, p.row - 1});
    }
    return false;
}

}  // namespace tools
