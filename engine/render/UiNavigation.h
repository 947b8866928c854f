#pragma once
// Menus for the keyboard and the pad. The open menu is the last active `UiNavGroup` in
// drawing order (the panel on top); its buttons, in reading order, are what the arrows,
// the d-pad and the stick move a highlight between, and what Enter and A press. The
// highlight shows once a key or a pad button has been used and hides at the next touch or
// click, so that a touch screen never wears it. A button's `shortcut` clicks it from
// anywhere, menu or not.

#include <cstdint>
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
    void gather(const std::vector<Canvas*>& canvases);
    void clickShortcuts();
    UiNavGroup* topGroup() const;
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
    // The menus and the buttons of the shown canvases' active trees, in drawing order: walked
    // again only when a canvas's tree or the canvases changed (most frames change neither).
    struct GatheredFrom {
        const Canvas* canvas;
        uint64_t objectId, treeVersion;
        bool operator==(const GatheredFrom&) const = default;
    };
    std::vector<UiNavGroup*> groups_;
    std::vector<UiButton*> buttons_;
    std::vector<GatheredFrom> gatheredFrom_, shownNow_;
    bool gathered_ = false;
};

}  // namespace engine
