#pragma once
// Keeps the side panel's lives and level texts up to date, and starts the level that a
// numbered button of the level chooser names.

#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class WorldText;
}

namespace game {

class InterfaceLevelsNDLifes : public engine::Component {
public:
    engine::Ref<engine::WorldText> PlayerLifes;
    engine::Ref<engine::WorldText> CurrentLevel;
    // The in-game menu's confirmed replay, which resets the game's values and loads the
    // level screen; wired by the scene.
    std::function<void()> ButtonClicked;

    void onPhysicsStep() override;
    void onFrame() override;
    // `txt` is the button's own text: its level number.
    void ButtonClick(const std::string& txt);

private:
    void ShowCounters();
};

}  // namespace game
