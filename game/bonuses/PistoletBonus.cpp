#include "game/bonuses/PistoletBonus.h"

#include "engine/core/Object.h"
#include "game/player/WeaponController.h"

namespace game {

void PistoletBonus::onStart() {
    playerPistolUp = object().get<WeaponController>();
}

void PistoletBonus::onEnable() {
    subscription_ = shared().OnBonusPickedUp.subscribe([this](Types t) { Pistolet(t); });
}

void PistoletBonus::onDisable() {
    shared().OnBonusPickedUp.unsubscribe(subscription_);
    subscription_ = 0;
}

void PistoletBonus::Pistolet(Types) {
}

}  // namespace game
