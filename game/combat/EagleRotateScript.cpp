/*
 * Turns its object every frame, scaled by the frame time so that the frame rate does not change
 * the speed.
 */
#include "game/combat/EagleRotateScript.h"

#include "engine/object/Transform.h"
#include "engine/world/World.h"

namespace game {

void EagleRotateScript::onFrame() {
    transform().rotate({0, 100.f * world().time().deltaTime(), 0});
}

}  // namespace game
