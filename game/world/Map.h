#pragma once
// Builds the level when the level screen opens: loads the current level's picture (or takes
// the player's own level) into the shared level grid, places one object per non-empty cell, and
// collects the spawn points; each placed cell may file itself too (the base walls do). One second
// later the enemies may move freely and the pause button works.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class UiButton;
}

namespace game {

class Loader;

class Map : public engine::Component {
public:
    engine::Ref<Loader> loader;
    engine::Ref<engine::UiButton> Pause;
    engine::Ref<engine::UiButton> Menu;
    engine::Ref<engine::Object> MapTransform;  // the parent of every built object

    void onCreate() override;

    engine::Routine CreateMap();
    engine::Routine CorPauseInter();

private:
    void LoadLevelGrids();
    void PlaceCell(int row, int column);
};

}  // namespace game
