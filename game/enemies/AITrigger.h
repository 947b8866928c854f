#pragma once
// The body of an enemy tank: its footprint in the level grid, hits from the player's
// bullets, the bonus-carrier marking and its drop, and its death.

#include "engine/core/Component.h"
#include "game/world/SharedState.h"

namespace game {

class AITrigger : public engine::Component {
public:
    int tankLevel = 1;  // the kind, 1..4
    int health = 1;     // hits still needed
    bool giveScore = true;
    bool bonus = false;
    bool dead = false;

    void bonusOn();         // makes the tank a bonus carrier
    void DieAI(Types type);  // the destroy-all bonus
};

}  // namespace game
