#pragma once
// What the level screen shows on the console's screen: the in-game menu with its two
// questions, the level chooser, and the first-time hint; and the menu's banner.

namespace engine {
class Object;
}

namespace game {

struct LevelUi;

void AddMenus(engine::Object& screen, LevelUi& ui);
void AddChooser(engine::Object& screen, LevelUi& ui);
void AddHint(engine::Object& screen, LevelUi& ui);
// The small banner under the menu's entries, shown while the menu's backdrop is; the level
// chooser, whose buttons reach down there, hides it.
void AddMenuBanner(LevelUi& ui);

}  // namespace game
