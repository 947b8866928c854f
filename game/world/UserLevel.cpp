/*
 * Carries a level of the player's own into play: its text becomes a UserLevel, which is stored in
 * the shared state, and its cells become the grid the map builds from.
 */
#include "game/world/UserLevel.h"

#include "game/world/SharedState.h"

namespace game {

UserLevel UserLevel::From(std::string name, const LevelText& text) {
    UserLevel level;
    level.name = std::move(name);
    level.grid = text.grid;
    // A text without a line-up or a pace is accepted and gets these defaults.
    level.lineup = text.lineup.value_or(BasicLineup());
    level.pace = text.pace.value_or(LevelSource::kSlowestPace);
    return level;
}

Grid GridOf(const LevelGrid& level) {
    Grid grid(LevelGrid::kSize, LevelGrid::kSize);
    for (int row = 0; row < LevelGrid::kSize; ++row)
        for (int column = 0; column < LevelGrid::kSize; ++column)
            grid.set(row, column, static_cast<int>(level.at(column, row)));
    return grid;
}

bool PlaysUserLevel() {
    return shared().userLevel.has_value();
}

void BeginUserLevel(UserLevel level) {
    SharedState& s = shared();
    // Has to be read before `level` is moved into the shared state below.
    s.currLevel = level.pace;  // the release period of that level's number
    s.currWorld.reset();       // no world's: nothing of a world is shown or stored
    s.LevelSelected = true;
    s.userLevel = std::move(level);
    ResetLevelCounters();
    s.playerLifes = 3;
    s.playerTankLevel = 1;
    s.score = 0;
}

}  // namespace game
