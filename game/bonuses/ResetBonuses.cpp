#include "game/bonuses/ResetBonuses.h"

#include "engine/storage/Preferences.h"
#include "engine/world/World.h"

namespace game {

void ResetBonuses::onStart() {
    Reset();
}

void ResetBonuses::Reset() {
    world().prefs().setInt("Korablik", 0);
    world().prefs().setInt("Pistolet", 0);
}

}  // namespace game
