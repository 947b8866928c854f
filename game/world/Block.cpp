/*
 * Works out a placed copy's column and row from its world position, and looks up picture colours
 * in the table of cells.
 */
#include "game/world/Block.h"

#include "engine/object/Transform.h"
#include "game/world/Cells.h"

namespace game {

void Block::onStart() {
    engine::Vec3 p = transform().position();
    // At x = 256 this gives 256 / 32 = 8.
    blockX = static_cast<int>(p.x / cells::kCellSize);
    blockY = static_cast<int>(p.y / cells::kCellSize);
}

engine::Color32 PictureColour(int code) {
    const cells::Kind* kind = cells::KindOfCode(code);
    if (!kind || !kind->painted) return {0, 0, 0, 255};
    return {kind->colour.r, kind->colour.g, kind->colour.b, 255};
}

}  // namespace game
