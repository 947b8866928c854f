#include "game/combat/Wall.h"

#include "engine/object/Object.h"
#include "game/combat/WallTrigger.h"

namespace game {

void Wall::onStart() {
    SelectSpriteBasedOnState(isInvulnarable);
}

void Wall::SetState(bool invulnerable) {
    isInvulnarable = invulnerable;
    SelectSpriteBasedOnState(invulnerable);
}

void Wall::SelectSpriteBasedOnState(bool invulnerable) {
    // The steel cell keeps its parts as they are.
    if (object().name() == "Undestroyable Wall(Clone)") return;
    for (const auto& part : parts)
        if (WallTrigger* p = part.get()) p->ChangeState(invulnerable);
}

}  // namespace game
