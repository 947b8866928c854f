#include "game/bonuses/ResetBonuses.h"

#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/world/UserLevel.h"

namespace game {

void ResetBonuses::onStart() {
    Reset();
}

void ResetBonuses::Reset() {
    // A level of the player's own stores nothing, not even these.
    if (PlaysUserLevel()) return;
    world().prefs().setInt("Korablik", 0);
    world().prefs().setInt("Pistolet", 0);
}

}  // namespace game
