#pragma once
// The gun flag of the player's tank. It is carried, listens to the pickups, and does
// nothing more.

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "game/world/BonusTypes.h"

namespace game {

class WeaponController;

class PistoletBonus : public engine::Component {
public:
    PistoletBonus();
    bool pistoleteOn = false;
    WeaponController* playerPistolUp = nullptr;  // the weapon on the same tank

    void onStart() override;

    void Pistolet(Types type);

private:
};

}  // namespace game
