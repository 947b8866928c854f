#include "game/world/Block.h"

#include "engine/object/Transform.h"

namespace game {

void Block::onStart() {
    engine::Vec3 p = transform().position();
    blockX = static_cast<int>(p.x / 32.f);
    blockY = static_cast<int>(p.y / 32.f);
}

}  // namespace game
