/*
 * Holds the steel flag of one wall cell and hands it to the cell's parts, at start and at each
 * SetState. A base wall also adds itself to the shared baseTexture when placed, which is how
 * BaseManager reaches it.
 */
#include "game/combat/Wall.h"

#include "engine/object/Object.h"
#include "game/combat/WallTrigger.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"

namespace game {

void Wall::onStart() {
    SelectSpriteBasedOnState(isInvulnarable);
}

void Wall::OnPlaced(int code) {
    if (code == cells::kBaseWall) shared().baseTexture.push_back(engine::refOf(this));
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
