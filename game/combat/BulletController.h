#pragma once
// Moves an active bullet along its own -y axis and retires it when it leaves the screen.
// The player's bullets in flight are counted in `BulletsFromPlayer` of the shared state.

#include "engine/object/Component.h"

namespace game {

class BulletController final : public engine::Component {
public:
    bool AIOwner = false;      // fired by an enemy tank
    bool playerOwner = false;  // fired by the player (marked at every shot)
    float bulletSpeed = 60;    // 8 world units per second per unit: 60 is 480 units/s

    void onPhysicsStep() override;  // flies along its own -y axis
    void onLeftView() override;     // out of every camera's view: back to the owner

    // If this is the player's bullet, one less is counted in flight (never below 0).
    void LowerPlayerCount();
};

}  // namespace game
