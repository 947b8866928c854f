/*
 * Shows the hint panel on the first enabling ever and takes it down at the first of three events:
 * a player input notice, a stick off centre, or the end of WaitAndHide. All three end in Hide,
 * where showing_ lets only the first of them act.
 */
#include "game/frontend/ControlsHint.h"

#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/player/Joystick.h"
#include "game/world/SharedState.h"

namespace game {

ControlsHint::ControlsHint() {
    listenWhileEnabled(shared().OnPlayerInput, [this](const std::string&) { Hide(); });
}

void ControlsHint::onEnable() {
    engine::Preferences& p = world().prefs();
    if (p.getInt(prefs::kControlsHint) == 1) return;
    // Marked at once: a player who leaves during the hint has seen it.
    p.setInt(prefs::kControlsHint, 1);
    if (engine::Object* panel = hint.get()) panel->setActive(true);
    if (engine::Object* keys = keyLegends.get()) keys->setActive(world().device().hasKeys());
    showing_ = true;
    start(WaitAndHide());
}

void ControlsHint::onFrame() {
    if (!showing_) return;
    // Without a stick, the input notice and the timer still end the hint.
    const Joystick* s = stick.get();
    if (s && (s->Horizontal() != 0 || s->Vertical() != 0)) Hide();
}

engine::Routine ControlsHint::WaitAndHide() {
    co_await engine::WaitSeconds(kSeconds);
    Hide();
}

void ControlsHint::Hide() {
    if (!showing_) return;
    showing_ = false;
    if (engine::Object* panel = hint.get()) panel->setActive(false);
}

}  // namespace game
