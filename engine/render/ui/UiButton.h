#pragma once
// A button over its element's rectangle. A press and a release over it click it while it
// is interactable. While held it shows `pressedSprite` (or darkens); when it is not
// interactable it is drawn dimmed. `onPress` and `onRelease` serve buttons that act while
// held, such as the fire buttons.

#include "engine/base/Event.h"
#include "engine/object/Component.h"

namespace engine {

struct Sprite;

class UiButton : public Component {
public:
    bool interactable = true;
    const Sprite* pressedSprite = nullptr;
    Event<> onClick;
    Event<> onPress;
    Event<> onRelease;

    bool pressed() const { return pressed_; }
    void click();  // as if pressed and released over it (keyboard, pad, tests)

    void onPointerDown(const PointerEvent& e) override;
    void onPointerUp(const PointerEvent& e) override;
    void onDisable() override;

private:
    bool pressed_ = false;
};

}  // namespace engine
