#pragma once
// Proves that a level can be played: the fixed places (spawn points, base, base walls,
// player start) are where the game expects them, and a 2 x 2 tank can drive from every
// spawn point to the cell from which the base is attacked, which is also the player's start.
// The content build checks every shipped level with it, the construction mode a player's
// level as it is drawn.

#include <array>
#include <string>
#include <vector>

#include "game/world/LevelGrid.h"

namespace game {

struct CellPos {
    int column = 0, row = 0;
    bool operator==(const CellPos&) const = default;
};

// A cell every level holds the same: what must stand there, and what it is, for a message.
struct FixedCell {
    CellPos at;
    LevelCell cell;
    const char* what;
};

class LevelChecker {
public:
    // Anchors: the tank's left column and upper row.
    static constexpr CellPos kPlayerStart{8, 1};
    static constexpr CellPos kBaseAttack{8, 1};
    static constexpr CellPos kSpawns[3] = {{0, 25}, {12, 25}, {24, 25}};

    // Every problem found, each a sentence; empty when the level is fine.
    static std::vector<std::string> check(const LevelGrid& grid);

    static std::vector<std::string> checkFixedPlaces(const LevelGrid& grid);
    static std::vector<std::string> checkRoutes(const LevelGrid& grid);
    // True if a tank anchored at `from` can reach the anchor `to` one cell at a time.
    static bool reachable(const LevelGrid& grid, CellPos from, CellPos to);

    // The spawn points and the ground beside them, the base and its walls, the player's
    // start: the same in every level.
    static const std::vector<FixedCell>& fixedCells();
    // The fixed cell at (column, row), if that cell is one.
    static const FixedCell* fixedCellAt(int column, int row);
    // A level with nothing but its fixed cells.
    static LevelGrid emptyLevel();

    // For every cell (row * 26 + column): some tank can stand on it, driving from a spawn
    // point or the player's start.
    using CellFlags = std::array<bool, LevelGrid::kSize * LevelGrid::kSize>;
    static CellFlags reachableCells(const LevelGrid& grid);
};

}  // namespace game
