#include "game/combat/EagleRotateScript.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void EagleRotateScript::onFrame() {
    transform().rotate({0, 100.f * world().time().deltaTime(), 0});
}

}  // namespace game
