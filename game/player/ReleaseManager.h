#pragma once
// Plays a tank's appearance. The tank's images are hidden while the release animation
// runs; the player's tank is also held without control for one second and then shielded
// for two.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class ReleaseManager : public engine::Component {
public:
    engine::Ref<engine::Object> Player;  // the tank this appearance belongs to
    engine::Ref<engine::Object> shield;  // the shield image, whose animator has "shieldActive"

    void onStart() override;

    engine::Routine SpawnTank();
    engine::Routine WaitTillEnd();
    engine::Routine ShieldAfterRespawn();

private:
    void setRelease(bool on);
    void setShield(bool on);
    bool isPlayer_ = false;
};

}  // namespace game
