#pragma once
// The gun flag of an enemy tank. It listens to the pickups and does nothing more.

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "game/world/BonusTypes.h"

namespace game {

class EnemyPistoletBonus : public engine::Component {
public:
    EnemyPistoletBonus();
    bool pistoleteOn = false;

    void Pistolet(Types type);

private:
};

}  // namespace game
