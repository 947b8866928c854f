// Placeholders until the walls are built; each goes to its own source file.
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/combat/WallTrigger.h"

namespace game {

void WallTrigger::ChangeState(bool) {}
void WallTrigger::onStart() {}
void WallTrigger::onContactBegin(engine::Object&) {}
void WallCleanse::Cleanse() {}
void WallCleanse::SetPositionOnMatrix() {}
void Wall::SetState(bool) {}
void Wall::SelectSpriteBasedOnState(bool) {}
void Wall::onStart() {}

}  // namespace game
