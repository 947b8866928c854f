/*
 * Turns pointer events and direct clicks into the button's press, release and click events.
 */
#include "engine/render/ui/UiButton.h"

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/ui/UiRect.h"

namespace engine {

void UiButton::click() {
    if (!interactable || !isActiveAndEnabled()) return;
    onClick.raise();
}

void UiButton::onPointerDown(const PointerEvent&) {
    if (!interactable) return;
    pressed_ = true;
    onPress.raise();
}

void UiButton::onPointerUp(const PointerEvent& e) {
    if (!pressed_) return;
    // Cleared before the handlers run, so that one which disables the button does not make
    // `onDisable` raise a second release.
    pressed_ = false;
    onRelease.raise();
    const UiRect* rect = object().get<UiRect>();
    if (interactable && rect && rect->screenRect().contains(e.position)) onClick.raise();
}

void UiButton::onDisable() {
    // A button disabled while held still gets its release, but no click.
    if (pressed_) {
        pressed_ = false;
        onRelease.raise();
    }
}

}  // namespace engine
