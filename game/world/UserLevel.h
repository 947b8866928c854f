#pragma once
// A level of the player's own, from the construction mode or a level file, on its way to
// the level screen: its field, its enemies' line-up and pace, and its name. While one is in
// play the level screen builds it in place of the campaign's level, plays it by the same
// rules, stores nothing of the campaign's progress, and its end leads back to the editor.

#include <optional>
#include <string>

#include "game/world/Grid.h"
#include "game/world/LevelGrid.h"
#include "game/world/LevelSource.h"
#include "game/world/Lineup.h"

namespace game {

struct UserLevel {
    std::string name;
    LevelGrid grid;
    Lineup lineup = BasicLineup();
    int pace = LevelSource::kSlowestPace;  // the shipped level whose release period it keeps
    // The bonus drawn last in its plays, kept here rather than in the preferences.
    std::optional<std::string> lastBonus;

    static UserLevel From(std::string name, const LevelText& text);
    LevelText text() const { return {grid, lineup, pace}; }
};

// The level grid of cell codes, as the map would read it from the level's picture.
Grid GridOf(const LevelGrid& level);

// The level screen plays a level of the player's own.
bool PlaysUserLevel();

// The game's values set for a new game of `level`, as a fresh game of the campaign starts:
// three lives, the first tank, no points. The level screen opened next plays it.
void BeginUserLevel(UserLevel level);

}  // namespace game
