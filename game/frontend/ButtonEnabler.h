#pragma once
// A button of the level chooser, named after its level ("1" to "35"), or "36", the way back
// to the cartridges. Level n opens once level n - 1 of the same world has been cleared;
// level 1 and the way back are always open. The button's label is red while the keyboard's
// or the pad's choice (`currLevelSelected`) stands on it.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class ButtonEnabler : public engine::Component {
public:
    static constexpr int kBack = 36;

    engine::Ref<engine::Object> enabled;   // the open look
    engine::Ref<engine::Object> disabled;  // the locked look
    engine::Object* text = nullptr;        // the number (child 2), shown while open

    void onCreate() override;
    void onFrame() override;

    // The number the button's name gives, or 0.
    int Number() const;

private:
    engine::Object* Label() const;
};

}  // namespace game
