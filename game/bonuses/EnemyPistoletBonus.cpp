#include "game/bonuses/EnemyPistoletBonus.h"

namespace game {

EnemyPistoletBonus::EnemyPistoletBonus() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { Pistolet(t); });
}

void EnemyPistoletBonus::Pistolet(Types) {
}

}  // namespace game
