#include "game/enemies/EnemyFootprint.h"

#include "game/world/Grid.h"

namespace game {

namespace {
// Cells outside the grid are left alone: a footprint at the edge only covers what is there.
void Put(Grid& grid, int x, int y, int code) {
    if (grid.inside(y, x)) grid.set(y, x, code);
}
}  // namespace

void EnemyFootprint::Write(Grid& grid, int anchorX, int anchorY) {
    Put(grid, anchorX, anchorY, kAnchorCode);
    Put(grid, anchorX + 1, anchorY, kBodyCode);
    Put(grid, anchorX, anchorY - 1, kBodyCode);
    Put(grid, anchorX + 1, anchorY - 1, kBodyCode);
}

void EnemyFootprint::Clear(Grid& grid, int anchorX, int anchorY) {
    Put(grid, anchorX, anchorY, cells::kEmpty);
    Put(grid, anchorX + 1, anchorY, cells::kEmpty);
    Put(grid, anchorX, anchorY - 1, cells::kEmpty);
    Put(grid, anchorX + 1, anchorY - 1, cells::kEmpty);
}

}  // namespace game
