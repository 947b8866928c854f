#pragma once
// The stored high score and count of cleared levels come into the game's state once per
// process: at the main menu's first visit, or, for a level opened without the menu, when
// its tally first needs them. Later the process keeps its own copies and writes them back.

namespace engine {
class Preferences;
}

namespace game {

// Reads "HiScore" and "PassedLevelsInt" unless this process has read them already.
void LoadStoredProgress(const engine::Preferences& prefs);

}  // namespace game
