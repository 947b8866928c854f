#include "game/combat/Water.h"

#include "engine/core/World.h"
#include "engine/render/SpriteRenderer.h"

namespace game {

void Water::onLateFrame() {
    uvOffset += uvAnimationRate * world().time().deltaTime();
    engine::SpriteRenderer* renderer = object().get<engine::SpriteRenderer>();
    if (renderer && renderer->enabled()) renderer->textureOffset = uvOffset;
}

}  // namespace game
