#pragma once
// Turns an enemy bullet into the player's death: a life lost, the tank back to level 1,
// then a respawn or the game-over path of the level's referee.

#include "engine/core/Component.h"

namespace game {

class PlayerTrigger : public engine::Component {
public:
    void Die();
    void Respawn();
};

}  // namespace game
