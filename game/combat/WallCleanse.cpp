/*
 * Writes a wall cell's state into the shared level grid, finding the cell from the object's
 * position.
 */
#include "game/combat/WallCleanse.h"

#include "engine/object/Object.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void WriteCell(const engine::Object& cell, int code) {
    engine::Vec3 p = cell.transform().position();
    // The row, from y, goes first. The cast drops the fraction, so a wall 2.5 cells along lands in
    // column 2.
    shared().map.set(static_cast<int>(p.y / cells::kCellSize),
                     static_cast<int>(p.x / cells::kCellSize), code);
}
}  // namespace

void WallCleanse::Cleanse() {
    WriteCell(object(), cells::kEmpty);
    object().setActive(false);
}

void WallCleanse::SetPositionOnMatrix() {
    WriteCell(object(), cells::kBaseWall);
}

}  // namespace game
