/*
 * Scales each frame's turn by the time elapsed, so frame rate doesn't change the spin.
 */
#include "game/bonuses/BonusRotateScript.h"

#include "engine/object/Transform.h"
#include "engine/world/World.h"

namespace game {

void BonusRotateScript::onFrame() {
    transform().rotate({0, 0, world().time().deltaTime() * kDegreesPerSecond});
}

}  // namespace game
