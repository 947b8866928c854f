// Placeholders until the bonuses are built; each goes to its own source file.
#include "game/bonuses/BonusesSpawn.h"
#include "game/bonuses/BonusesTrigger.h"

namespace game {

void BonusesSpawn::BonusMethod() {}
void BonusesTrigger::SendEvent() {}

}  // namespace game
