/*
 * Turns a helmet pickup into a timed shield: the animator flag and the tank's invul flag are set
 * together, and a routine clears both when the time is up.
 */
#include "game/bonuses/ShieldActivate.h"

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"

namespace game {

ShieldActivate::ShieldActivate() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { Shield(t); });
}

void ShieldActivate::SetShield(bool on) {
    if (auto* animator = object().get<engine::Animator>()) animator->setBool("shieldActive", on);
    // The player's controller is sought on the parent; if it is not found, only the animation
    // changes.
    engine::Object* tank = object().parent();
    if (auto* controller = tank ? tank->get<PlayerController>() : nullptr) controller->invul = on;
}

void ShieldActivate::Shield(Types type) {
    if (type != Types::Bonus_Kaska) return;
    SetShield(true);
    start(ShieldWait());
}

// Each helmet starts its own timer; the first to end takes the shield off.
engine::Routine ShieldActivate::ShieldWait() {
    co_await engine::WaitSeconds(kShieldSeconds);
    SetShield(false);
}

}  // namespace game
