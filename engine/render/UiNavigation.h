#pragma once
// Menus for the keyboard and the pad. The open menu is the last active `UiNavGroup` in
// drawing order (the panel on top); its buttons, in reading order, are what the arrows,
// the d-pad and the stick move a highlight between, and what Enter and A press. The
// highlight shows once a key or a pad button has been used and hides at the next touch or
// click, so that a touch screen never wears it. A button's `shortcut` clicks it from
// anywhere, menu or not.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace engine {

class Object;
class Stage;
class Canvas;
class UiButton;
class UiNavGroup;

enum class NavMove { None, Up, Down, Left, Right };

class UiNavigation {
public:
    static constexpr float kRepeatDelay = 0.4f;  // real seconds a move is held before it repeats
    static constexpr float kRepeatEvery = 0.12f;

    explicit UiNavigation(Stage& stage) : stage_(stage) {}

    // Once a frame, before the pointers: the open menu, its highlight, the moves and presses.
    void update(const std::vector<Canvas*>& canvases);
    // A touch or a click hides the highlight.
    void pointerPressed() { shown_ = false; }

    UiNavGroup* activeGroup() const { return group_.get(); }
    UiButton* selected() const { return selected_.get(); }
    bool highlightShown() const { return shown_ && selected_ && !takesArrows(); }
    // This frame's move (a fresh press, or a held one repeating) and Enter or A pressed.
    NavMove move() const { return move_; }
    bool submitted() const { return submitted_; }
    // Puts the highlight on a button of the open menu.
    void select(UiButton* button);

    // The buttons of a menu that keys can reach: active, enabled and interactable, ordered
    // as text is read, row by row from the top, each row from the left.
    static std::vector<UiButton*> readingOrder(const Object& root);

private:
    void updateMove();
    void steer(UiNavGroup& top);  // the open menu's highlight and presses
    void clickShortcuts(const std::vector<Canvas*>& canvases);
    UiNavGroup* topGroup(const std::vector<Canvas*>& canvases);
    void enterGroup(UiNavGroup* group);
    bool reachable(const UiButton* button) const;
    void moveSelection(NavMove move);
    bool takesArrows() const;

    Stage& stage_;
    Ref<UiNavGroup> group_;
    Ref<UiButton> selected_;
    bool shown_ = false;
    NavMove move_ = NavMove::None;
    NavMove held_ = NavMove::None;
    float heldFor_ = 0, nextRepeat_ = 0;
    bool submitted_ = false;
    // The open menu as last found, and what it was found from: the canvases shown, the
    // groups' openings and the objects' activity.
    struct FoundTop {
        std::vector<Canvas*> canvases;
        uint64_t openings = 0, activity = 0;
        Ref<UiNavGroup> group;
        bool valid = false;
    };
    FoundTop found_;
};

}  // namespace engine
