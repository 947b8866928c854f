/*
 * Switches the level between running and stopped. ButtonClicked picks the direction from paused,
 * and PauseMethod and UnPause set the time scale, the audio pause, the shared permissionActions,
 * the pressed image and the pause picture to opposite values. The pause key goes through the
 * button's click, not straight to these methods.
 */
#include "game/frontend/Pause.h"

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/render/ui/UiButton.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void Show(engine::Object* o, bool shown) {
    if (o) o->setActive(shown);
}
}  // namespace

// Looked up again at each call; an absent flag is not "00", so it gives the big image.
engine::Object* Pause::PressedImage() const {
    return prefs::IsOff(world().prefs(), prefs::kButtons) ? pauseButtonClicked.get()
                                                          : BigPauseButtonClicked.get();
}

void Pause::ButtonClicked() {
    if (paused)
        UnPause();
    else
        PauseMethod();
}

void Pause::PauseMethod() {
    if (prefs::IsOn(world().prefs(), prefs::kVibro)) world().device().vibrate(kVibrationMs);
    Show(PressedImage(), true);
    shared().permissionActions = false;
    world().audio().setPaused(true);
    if (engine::AudioSource* jingle = soundPause.get();
        jingle && world().audio().masterVolume() != 0) {
        // Lets the jingle be heard although the audio was paused just above.
        jingle->ignorePause = true;
        jingle->play();
    }
    world().time().setTimeScale(0);
    paused = true;
    Show(pauseSprite.get(), true);
}

void Pause::UnPause() {
    // Unless the flag is exactly "01" the master volume is left as it is, so a muted game stays
    // muted.
    if (prefs::IsOn(world().prefs(), prefs::kSound)) world().audio().setMasterVolume(1);
    Show(PressedImage(), false);
    paused = false;
    world().input().resetAxes();
    world().time().setTimeScale(1);
    shared().permissionActions = true;
    world().audio().setPaused(false);
    Show(pauseSprite.get(), false);
}

void Pause::onFrame() {
    if (!world().input().pressed(engine::Button::Pause)) return;
    if (engine::UiButton* button = pauseButton.get()) button->click();
}

}  // namespace game
