#pragma once
// The level screen's menu controller. So far it carries what the game needs of it in play:
// losing or regaining the app's focus, and the system pausing or resuming the app, pause
// the level (and mute it) unless the level is over or a screen is loading.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class Pause;
class Joystick;

class MenuNavigate : public engine::Component {
public:
    engine::Ref<Pause> scriptPause;
    engine::Ref<Joystick> scriptJoystick;  // found by its tag "Joystick" when missing
    engine::Ref<engine::Object> Loading;

    void onFocus(bool hasFocus) override;
    void onAppPause(bool paused) override;

private:
    void FocusChanged();
};

}  // namespace game
