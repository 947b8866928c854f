#include "game/combat/Water.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"

namespace game {

void Water::onLateFrame() {
    uvOffset += uvAnimationRate * world().time().deltaTime();
    engine::SpriteRenderer* renderer = object().get<engine::SpriteRenderer>();
    if (renderer && renderer->enabled()) renderer->textureOffset = uvOffset;
}

}  // namespace game
