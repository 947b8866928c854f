#include "game/bonuses/EnemyPistoletBonus.h"

namespace game {

void EnemyPistoletBonus::onEnable() {
    subscription_ = shared().OnBonusPickedUp.subscribe([this](Types t) { Pistolet(t); });
}

void EnemyPistoletBonus::onDisable() {
    shared().OnBonusPickedUp.unsubscribe(subscription_);
    subscription_ = 0;
}

void EnemyPistoletBonus::Pistolet(Types) {
}

}  // namespace game
