#include "game/enemies/EnemyFootprint.h"

#include "game/world/Grid.h"

namespace game {

namespace {
// Cells outside the grid are left alone: a footprint at the edge only covers what is there.
void Put(Grid& grid, int x, int y, int code) {
    if (grid.inside(y, x)) grid.set(y, x, code);
}

// The anchor, then the rest of the footprint. A tank writes its footprint at every physics
// step, nearly always inside the grid: the four cells are then written without a look at
// each one's place.
inline void PutFootprint(Grid& grid, int anchorX, int anchorY, int anchorCode, int bodyCode) {
    if (grid.inside(anchorY - 1, anchorX) && grid.inside(anchorY, anchorX + 1)) {
        grid.set(anchorY, anchorX, anchorCode);
        grid.set(anchorY, anchorX + 1, bodyCode);
        grid.set(anchorY - 1, anchorX, bodyCode);
        grid.set(anchorY - 1, anchorX + 1, bodyCode);
        return;
    }
    Put(grid, anchorX, anchorY, anchorCode);
    Put(grid, anchorX + 1, anchorY, bodyCode);
    Put(grid, anchorX, anchorY - 1, bodyCode);
    Put(grid, anchorX + 1, anchorY - 1, bodyCode);
}
}  // namespace

void EnemyFootprint::Write(Grid& grid, int anchorX, int anchorY) {
    PutFootprint(grid, anchorX, anchorY, kAnchorCode, kBodyCode);
}

void EnemyFootprint::Clear(Grid& grid, int anchorX, int anchorY) {
    PutFootprint(grid, anchorX, anchorY, cells::kEmpty, cells::kEmpty);
}

}  // namespace game
