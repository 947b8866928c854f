/*
 * Fetches the weapon from its own tank at start and keeps the pointer; pickups heard while enabled
 * change neither that nor the flag.
 */
#include "game/bonuses/PistoletBonus.h"

#include "engine/object/Object.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"

namespace game {

PistoletBonus::PistoletBonus() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { Pistolet(t); });
}

void PistoletBonus::onStart() {
    playerPistolUp = object().get<WeaponController>();
}

void PistoletBonus::Pistolet(Types) {
}

}  // namespace game
