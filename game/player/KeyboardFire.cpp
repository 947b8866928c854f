/*
 * Polls the two fire keys each frame and passes press and release on to `PlayerInput`, remembering
 * per key whether its press was accepted.
 */
#include "game/player/KeyboardFire.h"

#include "engine/input/Input.h"
#include "engine/render/ui/UiButton.h"
#include "engine/world/World.h"
#include "game/player/PlayerInput.h"

namespace game {

namespace {
bool touchable(const engine::UiButton* button) {
    // A button that is not set counts as touchable, so its key still works.
    return !button || (button->interactable && button->isActiveAndEnabled());
}
}  // namespace

void KeyboardFire::onFrame() {
    if (!input) return;
    const engine::Input& keys = world().input();
    if (keys.pressed(engine::Button::Fire1) && touchable(fireButton1)) {
        held1_ = true;
        input->PressButton("Fire1");
    }
    // Release does not ask `touchable`: a button hidden during the hold is still let go.
    if (held1_ && !keys.held(engine::Button::Fire1)) {
        held1_ = false;
        input->UnClickFire1();
    }
    if (keys.pressed(engine::Button::Fire2) && touchable(fireButton2)) {
        held2_ = true;
        input->PressButton("Fire2");
    }
    if (held2_ && !keys.held(engine::Button::Fire2)) {
        held2_ = false;
        input->UnClick();
    }
}

}  // namespace game
