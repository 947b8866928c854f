#pragma once
// The screens by build index. The normal path is 0, 3, 1, 2; then 2 follows 2 level
// after level, and 2 returns to 1 at the end of a world, after a game over or from the
// in-game menu. The construction mode (4) opens from the main menu; a level it plays on
// the level screen (2) leads back to it.

namespace game::scenes {

inline constexpr int kConsent = 0;   // the screen the app opens with
inline constexpr int kMainMenu = 1;  // with the world (cartridge) choice
inline constexpr int kLevel = 2;     // one level; the in-game menu and the level chooser
inline constexpr int kSplash = 3;
inline constexpr int kEditor = 4;  // the construction mode

}  // namespace game::scenes
