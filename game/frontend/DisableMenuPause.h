#pragma once
// Once its object first shows (the score tally's panel), the menu and pause buttons are of no
// more use, and the three cartridges of the opening turn black.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class SpriteRenderer;
class UiButton;
}  // namespace engine

namespace game {

class DisableMenuPause : public engine::Component {
public:
    engine::Ref<engine::UiButton> menuBtn, pauseBtn;
    engine::Ref<engine::SpriteRenderer> Catrige1, Catrige2, Catrige3;

    void onCreate() override;
};

}  // namespace game
