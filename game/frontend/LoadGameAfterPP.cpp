#include "game/frontend/LoadGameAfterPP.h"

#include "engine/render/ui/UiButton.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"

namespace game {

void LoadGameAfterPP::Okay() {
    // However it is reached (the button, a key), the acceptance happens once.
    if (accepting_) return;
    accepting_ = true;
    world().prefs().setInt(prefs::kAccepted, 1);
    start(WaitAndLoadSplash());
}

engine::Routine LoadGameAfterPP::WaitAndLoadSplash() {
    if (engine::UiButton* ok = ppB.get()) ok->interactable = false;
    co_await engine::WaitSeconds(kWait);
    world().loadScene(scenes::kSplash);
}

}  // namespace game
