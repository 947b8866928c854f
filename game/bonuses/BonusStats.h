#pragma once
// Counts of the run's bonuses for the runner's report: how many were put on the field and
// how many of each type were picked up. Not part of the game's rules.

#include <array>

namespace game {

struct BonusStats {
    int placed = 0;
    std::array<int, 6> picked{};  // by type, in the order of Types
};

BonusStats& bonusStats();
void ResetBonusStats();

}  // namespace game
