#pragma once
// The level chooser with the keyboard or a pad (its menu takes the arrows itself): the
// arrows, the d-pad and the stick move the choice, `currLevelSelected`, over the open levels
// and the way back to the cartridges: left and right to the previous and the next open one
// in reading order, up and down to the nearest open one in the row above or below as they
// stand on the screen (seven levels a row, the way back below them). Enter (the pad's A)
// plays the chosen one. A touch picks a level at once, with its own button.

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiButton;
}

namespace game {

class MenuNavigate;

class LevelChooserKeys : public engine::Component {
public:
    static constexpr int kColumns = 7;

    // The buttons of levels 1 to 35, then the way back (36); a level is open while its button
    // is interactable.
    std::vector<engine::Ref<engine::UiButton>> entries;
    engine::Ref<MenuNavigate> menu;

    void onEnable() override;
    void onFrame() override;

    // Where entry n (1 to 36) stands: its column and its row from the top.
    static engine::Vec2 PlaceOf(int n);
    // The open entry nearest to `from` in `direction`, or `from` if there is none.
    int Next(int from, engine::Vec2 direction) const;
    // The next open entry after `from` in reading order (`by` 1) or before it (-1).
    int Step(int from, int by) const;

private:
    bool IsOpen(int n) const;
    uint64_t openedAtFrame_ = 0;
};

}  // namespace game
