/*
 * Decides at creation whether to show the rate prompt. CheckRateLoad tests the rated mark and the
 * shared Shown, compares the launch count and then raises it. The static pair works on a bare
 * Preferences, so code without this component can use the mark.
 */
#include "game/frontend/RateMessageControl.h"

#include <algorithm>
#include <climits>

#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/world/SharedState.h"

namespace game {

bool RateMessageControl::GameIsRated(const engine::Preferences& store) {
    return store.getInt(prefs::kGameIsRated) == 1;
}

void RateMessageControl::SetRatedStatus(engine::Preferences& store) {
    store.setInt(prefs::kGameIsRated, 1);
}

bool RateMessageControl::GameIsRated() const {
    return GameIsRated(world().prefs());
}

void RateMessageControl::SetRatedStatus() {
    SetRatedStatus(world().prefs());
}

int RateMessageControl::GetGameLaunchCount() const {
    return std::max(world().prefs().getInt(prefs::kGameLaunch), 0);
}

void RateMessageControl::IncreaseGameLaunchCount() {
    int count = GetGameLaunchCount();
    // At INT_MAX the count stays put, as adding one would overflow.
    if (count < INT_MAX) world().prefs().setInt(prefs::kGameLaunch, count + 1);
}

void RateMessageControl::onCreate() {
    CheckRateLoad();
}

void RateMessageControl::CheckRateLoad() {
    // Shown keeps a second creation in the same run from counting again; a rated game is no longer
    // counted.
    if (GameIsRated() || shared().Shown) return;
    int launches = GetGameLaunchCount();
    if (launches == 3 || launches == 10 || launches == 20)
        if (engine::Object* prompt = RateMessage.get()) prompt->setActive(true);
    IncreaseGameLaunchCount();
    shared().Shown = true;
}

}  // namespace game
