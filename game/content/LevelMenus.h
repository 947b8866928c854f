#pragma once
// What the level screen shows on the console's screen: the in-game menu with its two
// questions, the level chooser, and the first-time hint.

namespace engine {
class Object;
}

namespace game {

struct LevelUi;

void AddMenus(engine::Object& screen, LevelUi& ui);
void AddChooser(engine::Object& screen, LevelUi& ui);
void AddHint(engine::Object& screen, LevelUi& ui);

}  // namespace game
