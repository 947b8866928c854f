#pragma once
// The four screens by build index. The normal path is 0, 3, 1, 2; then 2 follows 2 level
// after level, and 2 returns to 1 at the end of a world, after a game over or from the
// in-game menu.

namespace game::scenes {

inline constexpr int kConsent = 0;   // the screen the app opens with
inline constexpr int kMainMenu = 1;  // with the world (cartridge) choice
inline constexpr int kLevel = 2;     // one level; the in-game menu and the level chooser
inline constexpr int kSplash = 3;

}  // namespace game::scenes
