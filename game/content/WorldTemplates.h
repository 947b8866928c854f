#pragma once
// The templates of the level world: one per cell code of the level pictures, in the order
// the level screen's loader walks them, and the side panel's enemy icon.
//
// A cell object stands at the lower-left corner of its cell, (32 j, 32 i); what it shows
// and its contact shapes sit inside the 32 x 32 cell above and to the right of it.

#include <vector>

#include "game/world/Block.h"

namespace engine {
struct Template;
}

namespace game {

// Brick (1), steel (2), spawn point (3), base wall (5), trees (6), water (7), ice (8), and
// the base's own cells (9), which are read from pictures but build nothing.
const std::vector<BlockEntry>& LevelBlocks();

const engine::Template& EnemyIconTemplate();

}  // namespace game
