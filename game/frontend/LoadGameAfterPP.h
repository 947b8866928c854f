#pragma once
// The consent's OK button: stores the acceptance, holds the button off so that a second
// press changes nothing, and opens the splash screen a second later.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiButton;
}

namespace game {

class LoadGameAfterPP : public engine::Component {
public:
    static constexpr float kWait = 1.f;  // seconds from OK to the splash screen

    engine::Ref<engine::UiButton> ppB;  // the OK button

    void Okay();

private:
    engine::Routine WaitAndLoadSplash();
    bool accepting_ = false;
};

}  // namespace game
