#pragma once
// Proves that a level can be played: the fixed places (spawn points, base, base walls,
// player start) are where the game expects them, and a 2 x 2 tank can drive from every
// spawn point to the cell from which the base is attacked, which is also the player's start.

#include <string>
#include <vector>

#include "tools/content/LevelGrid.h"

namespace tools {

struct CellPos {
    int column = 0, row = 0;
    bool operator==(const CellPos&) const = default;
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
};

}  // namespace tools
