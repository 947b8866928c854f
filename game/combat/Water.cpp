#include "game/combat/Water.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"

namespace game {

void Water::onLateFrame() {
    uvOffset += uvAnimationRate * world().time().deltaTime();
    // Found once: every water cell scrolls every frame.
    engine::SpriteRenderer* renderer = renderer_.get();
    if (!renderer) {
        renderer = object().get<engine::SpriteRenderer>();
        renderer_ = engine::refOf(renderer);
    }
    if (renderer && renderer->enabled()) renderer->textureOffset = uvOffset;
}

}  // namespace game
