/*
 * Keeps one shared tally, which a reset overwrites in place, so held references stay valid.
 */
#include "game/bonuses/BonusStats.h"

namespace game {

BonusStats& bonusStats() {
    static BonusStats stats;
    return stats;
}

void ResetBonusStats() {
    bonusStats() = BonusStats{};
}

}  // namespace game
