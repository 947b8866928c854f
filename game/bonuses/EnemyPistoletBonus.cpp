/*
 * The handler ignores the type it gets, so a pickup leaves pistoleteOn as it was.
 */
#include "game/bonuses/EnemyPistoletBonus.h"
#include "game/world/SharedState.h"

namespace game {

EnemyPistoletBonus::EnemyPistoletBonus() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { Pistolet(t); });
}

void EnemyPistoletBonus::Pistolet(Types) {
}

}  // namespace game
