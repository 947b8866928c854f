// Placeholders until the walls and bullets are built; each goes to its own source file.
#include "game/combat/BulletController.h"
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/combat/WallTrigger.h"

namespace game {

void BulletController::onPhysicsStep() {}
void BulletController::onLeftView() {}
void WallTrigger::ChangeState(bool) {}
void WallTrigger::onStart() {}
void WallTrigger::onContactBegin(engine::Object&) {}
void WallCleanse::Cleanse() {}
void WallCleanse::SetPositionOnMatrix() {}
void Wall::SetState(bool) {}
void Wall::SelectSpriteBasedOnState(bool) {}
void Wall::onStart() {}

}  // namespace game
