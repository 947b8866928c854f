#include "game/frontend/MenuNavigate.h"

#include "engine/audio/Audio.h"
#include "engine/world/World.h"
#include "game/frontend/Pause.h"
#include "game/player/Joystick.h"
#include "game/world/SharedState.h"

namespace game {

void MenuNavigate::onFocus(bool) {
    FocusChanged();
}
void MenuNavigate::onAppPause(bool) {
    FocusChanged();
}

// The same steps whether the focus is gained or lost, the app paused or resumed.
void MenuNavigate::FocusChanged() {
    if (!scriptJoystick) {
        if (engine::Object* stick = world().findWithTag("Joystick"))
            scriptJoystick = engine::refOf(stick->get<Joystick>());
    }
    if (Joystick* stick = scriptJoystick.get()) stick->Zero();
    Pause* pause = scriptPause.get();
    engine::Object* loading = Loading.get();
    bool loadingShown = loading && loading->activeInHierarchy();
    if (!pause || pause->paused || shared().gameOverState || loadingShown) return;
    world().audio().setMasterVolume(0);
    pause->PauseMethod();
}

}  // namespace game
