#pragma once
// A menu for the keyboard and the pad: the buttons below this element, of which one wears
// the highlight. While the group is the last one drawn (the panel on top), the arrows, the
// d-pad and the stick move the highlight, Enter and A press the highlighted button, and a
// pad's B is the back key. A screen that moves its own selection with the arrows sets
// `takesArrows` and reads `Ui::move()` and `Ui::submitted()` itself.
//
// A `modal` group (a full-screen ad over everything) takes the keys and the pad from every
// other part of the game while it is open: no shortcut fires, and after the group has had
// them every axis and button reads 0 for the rest of the frame. Its `onBack` hears the back
// key (Escape, Backspace, a pad's Back or B) instead.

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {

class UiButton;

class UiNavGroup final : public Component {
public:
    Ref<UiButton> first;  // highlighted when the group opens; else the first in reading order
    bool takesArrows = false;
    bool modal = false;
    Event<> onBack;  // a modal group's back key

    // The button highlighted when the group last lost the keys, to come back to it.
    Ref<UiButton> last;
};

}  // namespace engine
