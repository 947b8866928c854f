/*
 * Checks a level in two stages: the fixed cells are compared one by one, and routes are searched
 * only when all of these match. A route is found by a breadth-first search over tank anchors
 * rather than cells, where a step counts only if the whole 2 x 2 footprint fits at the new anchor.
 * One table of fixed cells serves both the check and the blank level, so a change to the table
 * reaches both.
 */
#include "game/world/LevelChecker.h"

#include <queue>
#include <sstream>

namespace game {

namespace {

constexpr int n = LevelGrid::kSize;

std::string where(int column, int row) {
    std::ostringstream out;
    out << "column " << column << ", row " << row;
    return out.str();
}

// Row-major and without a range check, so the position must lie inside the grid: column 8, row 1
// gives 1 * 26 + 8 = 34.
size_t indexOf(CellPos p) {
    return static_cast<size_t>(p.row * n + p.column);
}

// A footprint anchored at (column, row) covers columns column..column+1, rows row-1..row.
bool footprintFits(const LevelGrid& grid, CellPos anchor) {
    // With 26 cells a side, anchors run over columns 0 to 24 and rows 1 to 25, so the spawn point
    // (24, 25) is the last corner that fits. The search relies on these bounds to keep indexOf in
    // range.
    if (anchor.column < 0 || anchor.column + 1 >= n) return false;
    if (anchor.row - 1 < 0 || anchor.row >= n) return false;
    for (int dc = 0; dc < 2; ++dc) {
        for (int dr = 0; dr < 2; ++dr) {
            LevelCell cell = grid.at(anchor.column + dc, anchor.row - dr);
            // The spawn code is let through beside open ground because a tank's search starts with
            // its anchor on such a cell.
            if (!LevelGrid::enterable(cell) && cell != LevelCell::Spawn) return false;
        }
    }
    return true;
}

// Every anchor a tank can drive to from `starts`, one cell at a time.
std::array<bool, n * n> anchorsFrom(const LevelGrid& grid, const std::vector<CellPos>& starts,
                                    const CellPos* goal = nullptr) {
    std::array<bool, n * n> seen{};
    std::queue<CellPos> open;
    auto visit = [&](CellPos p) {
        if (!footprintFits(grid, p)) return;
        // An anchor is marked when it is queued, not when it is taken out, so none enters the
        // queue twice and the search must end.
        auto& flag = seen[indexOf(p)];
        if (flag) return;
        flag = true;
        open.push(p);
    };
    for (CellPos start : starts)
        visit(start);
    while (!open.empty()) {
        CellPos p = open.front();
        open.pop();
        // Stopping here leaves anchors unvisited, so with a goal only the goal's own flag is a
        // full answer. Leave the goal out to get the whole reachable set.
        if (goal && p == *goal) break;
        visit({p.column + 1, p.row});
        visit({p.column - 1, p.row});
        visit({p.column, p.row + 1});
        visit({p.column, p.row - 1});
    }
    return seen;
}

std::vector<FixedCell> MakeFixedCells() {
    std::vector<FixedCell> fixed;
    for (CellPos spawn : LevelChecker::kSpawns) {
        fixed.push_back({spawn, LevelCell::Spawn, "spawn point"});
        // The spawn code stands at the anchor alone, and the other three cells of the footprint
        // must be empty: for (12, 25) these are (12, 24), (13, 25) and (13, 24).
        for (int dc = 0; dc < 2; ++dc)
            for (int dr = 0; dr < 2; ++dr)
                if (dc != 0 || dr != 0)
                    fixed.push_back({{spawn.column + dc, spawn.row - dr},
                                     LevelCell::Empty,
                                     "empty ground beside a spawn point"});
    }
    for (int column = 12; column <= 13; ++column)
        for (int row = 0; row <= 1; ++row)
            fixed.push_back({{column, row}, LevelCell::Base, "base"});
    // The walls close the base on the left, the right and above, its lower side being the edge of
    // the field. That makes 3 + 3 + 2 = 8 cells, the number checkFixedPlaces expects.
    for (int row = 0; row <= 2; ++row) {
        fixed.push_back({{11, row}, LevelCell::BaseWall, "base wall"});
        fixed.push_back({{14, row}, LevelCell::BaseWall, "base wall"});
    }
    fixed.push_back({{12, 2}, LevelCell::BaseWall, "base wall"});
    fixed.push_back({{13, 2}, LevelCell::BaseWall, "base wall"});
    const CellPos start = LevelChecker::kPlayerStart;
    for (int column = start.column; column <= start.column + 1; ++column)
        for (int row = start.row - 1; row <= start.row; ++row)
            fixed.push_back(
                {{column, row}, LevelCell::Empty, "empty ground at the player's start"});
    return fixed;
}

int Count(const LevelGrid& grid, LevelCell cell) {
    int count = 0;
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            count += grid.at(column, row) == cell;
    return count;
}

}  // namespace

const std::vector<FixedCell>& LevelChecker::fixedCells() {
    // Built at the first call and never changed afterwards, so the pointers fixedCellAt gives into
    // it stay valid while the program runs.
    static const std::vector<FixedCell> fixed = MakeFixedCells();
    return fixed;
}

const FixedCell* LevelChecker::fixedCellAt(int column, int row) {
    for (const FixedCell& fixed : fixedCells())
        if (fixed.at == CellPos{column, row}) return &fixed;
    return nullptr;
}

LevelGrid LevelChecker::emptyLevel() {
    LevelGrid grid;
    for (const FixedCell& fixed : fixedCells())
        grid.set(fixed.at.column, fixed.at.row, fixed.cell);
    return grid;
}

std::vector<std::string> LevelChecker::check(const LevelGrid& grid) {
    auto problems = checkFixedPlaces(grid);
    if (!problems.empty()) return problems;  // routes mean little around a broken base
    return checkRoutes(grid);
}

std::vector<std::string> LevelChecker::checkFixedPlaces(const LevelGrid& grid) {
    std::vector<std::string> problems;
    // The loop over the fixed cells cannot see a stray fourth spawn point elsewhere, but the count
    // does. The base and wall counts below do the same for their cells.
    const int spawnCount = Count(grid, LevelCell::Spawn);
    if (spawnCount != 3) problems.push_back(std::to_string(spawnCount) + " spawn points, not 3");
    for (const FixedCell& fixed : fixedCells()) {
        LevelCell found = grid.at(fixed.at.column, fixed.at.row);
        if (found != fixed.cell)
            problems.push_back(std::string(fixed.what) + " expected at " +
                               where(fixed.at.column, fixed.at.row) + ", found '" +
                               LevelGrid::charOf(found) + "'");
    }
    const int baseCount = Count(grid, LevelCell::Base),
              wallCount = Count(grid, LevelCell::BaseWall);
    if (baseCount != 4) problems.push_back(std::to_string(baseCount) + " base cells, not 4");
    if (wallCount != 8) problems.push_back(std::to_string(wallCount) + " base wall cells, not 8");
    return problems;
}

std::vector<std::string> LevelChecker::checkRoutes(const LevelGrid& grid) {
    std::vector<std::string> problems;
    for (CellPos spawn : kSpawns) {
        if (!reachable(grid, spawn, kBaseAttack))
            problems.push_back("no way from the spawn point at " + where(spawn.column, spawn.row) +
                               " to the base-attack cell at " +
                               where(kBaseAttack.column, kBaseAttack.row));
        // While both constants are (8, 1) this search would repeat the one above, so it is
        // skipped; it starts to matter once they differ.
        if (!(kPlayerStart == kBaseAttack) && !reachable(grid, spawn, kPlayerStart))
            problems.push_back("no way from the spawn point at " + where(spawn.column, spawn.row) +
                               " to the player's start");
    }
    return problems;
}

bool LevelChecker::reachable(const LevelGrid& grid, CellPos from, CellPos to) {
    // The goal has to fit before it is used as an index below, since the search tests only the
    // anchors it visits.
    if (!footprintFits(grid, from) || !footprintFits(grid, to)) return false;
    return anchorsFrom(grid, {from}, &to)[indexOf(to)];
}

LevelChecker::CellFlags LevelChecker::reachableCells(const LevelGrid& grid) {
    std::vector<CellPos> starts(std::begin(kSpawns), std::end(kSpawns));
    starts.push_back(kPlayerStart);
    // One search from all the starts together gives the union of what each could reach.
    const std::array<bool, n* n> anchors = anchorsFrom(grid, starts);
    CellFlags covered{};
    // A marked anchor has passed footprintFits, so column + 1 and row - 1 are inside the grid.
    for (int row = 0; row < n; ++row)
        for (int column = 0; column < n; ++column)
            if (anchors[indexOf({column, row})])
                for (int dc = 0; dc < 2; ++dc)
                    for (int dr = 0; dr < 2; ++dr)
                        covered[indexOf({column + dc, row - dr})] = true;
    return covered;
}

}  // namespace game
