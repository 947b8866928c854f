#pragma once
// An enemy tank's 2 x 2 footprint in the level grid: code 3 in its anchor (left column,
// upper row), 11 in the other three cells.

#include <cstdint>

#include "game/world/Cells.h"

namespace game {

class Grid;

class EnemyFootprint {
public:
    static constexpr int kAnchorCode = cells::kSpawn;
    static constexpr int kBodyCode = cells::kEnemyBody;
    // Both, a bit each, as the level grid watches them (Grid::watchCodes).
    static constexpr uint32_t kCodes = 1u << kAnchorCode | 1u << kBodyCode;

    static void Write(Grid& grid, int anchorX, int anchorY);
    static void Clear(Grid& grid, int anchorX, int anchorY);
};

}  // namespace game
