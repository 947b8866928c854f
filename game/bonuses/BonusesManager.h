#pragma once
// On the level screen: the bonuses that act on the player's game, an extra life and the
// tank upgrade.

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "game/world/BonusTypes.h"

namespace game {

class PlayerController;
class WeaponController;

class BonusesManager : public engine::Component {
public:
    BonusesManager();
    static constexpr int kTopTankLevel = 4;

    engine::Ref<PlayerController> playerSprite;
    engine::Ref<WeaponController> playerWeapon;

    void LifeUP(Types type);
    void UpTank(Types type);
    void RefreshPlayerTank();

private:
};

}  // namespace game
