#include "game/flow/InterfaceLevelsNDLifes.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/render/WorldText.h"
#include "game/world/SharedState.h"

namespace game {

void InterfaceLevelsNDLifes::onPhysicsStep() {
    ShowCounters();
}

// Also every frame: a loss that freezes the game behind the continue offer stops the
// physics steps in the step of the last death, and the lives must still read 0 there.
void InterfaceLevelsNDLifes::onFrame() {
    ShowCounters();
}

void InterfaceLevelsNDLifes::ShowCounters() {
    // A lost game keeps -1 for the rules that read it; the player sees no lives left.
    if (engine::WorldText* lives = PlayerLifes.get())
        lives->text = std::to_string(std::max(0, shared().playerLifes));
    if (engine::WorldText* level = CurrentLevel.get())
        level->text = std::to_string(shared().currLevel);
}

void InterfaceLevelsNDLifes::ButtonClick(const std::string& txt) {
    int level = 0;
    auto [end, ec] = std::from_chars(txt.data(), txt.data() + txt.size(), level);
    if (ec != std::errc() || end != txt.data() + txt.size()) {
        engine::log::error("level button \"", txt, "\" does not name a level: nothing starts");
        return;
    }
    shared().currLevel = level;
    shared().LevelSelected = true;
    if (ButtonClicked) ButtonClicked();
}

}  // namespace game
