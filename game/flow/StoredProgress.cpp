/*
 * Copies the stored progress into the shared state on the first call only, guarded by fstLogged.
 */
#include "game/flow/StoredProgress.h"

#include "engine/storage/Preferences.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/world/SharedState.h"

namespace game {

void LoadStoredProgress(const engine::Preferences& prefs) {
    SharedState& s = shared();
    // Reading again could replace values that this process has since raised.
    if (s.fstLogged) return;
    s.fstLogged = true;
    s.gameHiScore = prefs.getInt(prefs::kHiScore);
    s.passedLevelsPrefs = prefs.getInt(prefs::kPassedLevels);
    s.passedLevels = s.passedLevelsPrefs;
}

}  // namespace game
