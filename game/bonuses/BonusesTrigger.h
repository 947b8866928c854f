#pragma once
// On every bonus: its type, its lifetime on the field, and the pickup by the player's tank.

#include "engine/core/Component.h"
#include "game/world/SharedState.h"

namespace game {

class BonusesTrigger : public engine::Component {
public:
    Types type = Types::Base_Defense;

    void SendEvent();
};

}  // namespace game
