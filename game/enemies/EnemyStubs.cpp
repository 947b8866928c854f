// Placeholders until the enemy forces are built; each goes to its own source file.
#include "game/enemies/AIMovement.h"
#include "game/enemies/AITrigger.h"

namespace game {

void AIMovement::ChangeColor() {}
void AITrigger::bonusOn() {}
void AITrigger::DieAI(Types) {}

}  // namespace game
