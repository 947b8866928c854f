#pragma once
// A button over its element's rectangle. A press and a release over it click it while it
// is interactable. While held it shows `pressedSprite` (or darkens); when it is not
// interactable it is drawn dimmed, with the pictures and texts drawn on it. `onPress` and
// `onRelease` serve buttons that act while held, such as the fire buttons. Inside a
// `UiNavGroup` the keyboard and pad reach it too, and `shortcut` names input buttons that
// click it from anywhere (the menu button's M and Start).

#include <cstdint>

#include "engine/base/Event.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

struct Sprite;

class UiButton final : public Component {
public:
    Drawn<bool> interactable = true;  // drawn dimmed while not
    Drawn<const Sprite*> pressedSprite = nullptr;
    uint32_t shortcut = 0;  // bits of engine::Button; a press of any clicks the button
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool pressed() const { return pressed_; }
    void click();  // as if pressed and released over it (keyboard, pad, tests)

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    Drawn<bool> pressed_ = false;  // drawn darker or in its pressed sprite while held
};

}  // namespace engine
