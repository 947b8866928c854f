#include "game/bonuses/BonusRotateScript.h"

#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace game {

void BonusRotateScript::onFrame() {
    transform().rotate({0, 0, world().time().deltaTime() * kDegreesPerSecond});
}

}  // namespace game
