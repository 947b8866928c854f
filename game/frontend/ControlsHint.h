#pragma once
// Teaches a new player the controls: on the first level ever played, once play starts, a
// short hint on the console's screen names what the stick, the two fire buttons and the pause
// button do (with their keys and pad buttons where there are keys). It goes at the first move
// or shot, or after a few seconds, and is never shown again.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class Joystick;

class ControlsHint : public engine::Component {
public:
    static constexpr float kSeconds = 8;  // of game time: the hint waits while paused

    engine::Ref<engine::Object> hint;        // the hint's panel, hidden until needed
    engine::Ref<engine::Object> keyLegends;  // the keys' names, where there are keys
    engine::Ref<Joystick> stick;

    ControlsHint();
    void onEnable() override;
    void onFrame() override;

    engine::Routine WaitAndHide();
    bool Showing() const { return showing_; }

private:
    void Hide();
    bool showing_ = false;
};

}  // namespace game
