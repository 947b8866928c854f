#pragma once
// Lets the keyboard and a pad press the on-screen fire buttons: a press of Fire1 or Fire2
// takes the same path as a touch on the first or second button, with its pressed look,
// and letting go releases it. Holding a key fires once, like holding a finger on the
// button, and a button that cannot be touched now (hidden or not interactable) ignores
// its key as well.

#include "engine/object/Component.h"

namespace engine {
class UiButton;
}

namespace game {

class PlayerInput;

class KeyboardFire : public engine::Component {
public:
    PlayerInput* input = nullptr;
    engine::UiButton* fireButton1 = nullptr;
    engine::UiButton* fireButton2 = nullptr;

    void onFrame() override;

private:
    bool held1_ = false;
    bool held2_ = false;
};

}  // namespace game
