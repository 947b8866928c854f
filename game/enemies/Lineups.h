#pragma once
// The enemy line-ups of a world's 35 levels, read from the text resource "Data/lineups":
// one line per level of 20 digits 1..4, the enemy kinds in release order. Lines starting
// with '#' are comments; blank lines are skipped.

#include <string>
#include <vector>

#include "game/world/Lineup.h"

namespace game {

class Lineups {
public:
    static constexpr int kLevels = 35;
    static constexpr int kTanks = kLineupTanks;
    using Lineup = game::Lineup;

    // Always 35 line-ups. A broken line is logged and replaced by twenty tanks of kind 1,
    // and so is every level missing from the text.
    static std::vector<Lineup> Parse(const std::string& text);
    static Lineup Basic() { return BasicLineup(); }
};

}  // namespace game
