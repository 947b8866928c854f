// Placeholders until the bullets are built; each goes to its own source file.
#include "game/combat/BulletController.h"

namespace game {

void BulletController::onPhysicsStep() {}
void BulletController::onLeftView() {}

}  // namespace game
