#pragma once
// On the shield picture of the player's tank (a child of the tank): the helmet bonus
// shields the tank for ten seconds.

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "game/world/BonusTypes.h"

namespace game {

class ShieldActivate : public engine::Component {
public:
    ShieldActivate();
    static constexpr float kShieldSeconds = 10.f;

    void Shield(Types type);
    engine::Routine ShieldWait();

private:
    void SetShield(bool on);
};

}  // namespace game
