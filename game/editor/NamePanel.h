#pragma once
// The construction mode's naming of a level, over the screen: the keyboard comes up (a
// phone's own, or the desktop's keys typing), the name grows and shrinks as it is typed,
// keeping to what a level's name may hold; OK renames the level unless another slot has that
// name, Cancel and the back key leave it as it was.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiText;
}

namespace game {

class NamePanel : public engine::Component {
public:
    engine::Ref<engine::UiText> field;

    void onFrame() override;

    void Open();
    void Confirm();
    void Cancel();

private:
    void Close();
    void Show();

    std::string name_;
};

}  // namespace game
