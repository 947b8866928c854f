/*
 * Settles the stored consent flag at creation; any value other than 1, including the 0 just
 * written for an absent key, returns before the panel or the scene is touched.
 */
#include "game/frontend/isPrivacyPolicyAccepted.h"

#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"

namespace game {

void isPrivacyPolicyAccepted::onCreate() {
    engine::Preferences& store = world().prefs();
    if (!store.hasKey(prefs::kAccepted)) store.setInt(prefs::kAccepted, 0);
    if (store.getInt(prefs::kAccepted) != 1) return;
    if (engine::Object* panel = PP.get()) panel->setActive(false);
    world().loadScene(scenes::kSplash);
}

}  // namespace game
