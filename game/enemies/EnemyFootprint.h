#pragma once
// An enemy tank's 2 x 2 footprint in the level grid: code 3 in its anchor (left column,
// upper row), 11 in the other three cells.

namespace game {

class Grid;

class EnemyFootprint {
public:
    static constexpr int kAnchorCode = 3;
    static constexpr int kBodyCode = 11;

    static void Write(Grid& grid, int anchorX, int anchorY);
    static void Clear(Grid& grid, int anchorX, int anchorY);
};

}  // namespace game
