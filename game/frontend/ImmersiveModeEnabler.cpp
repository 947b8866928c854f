/*
 * Keeps a single copy across scene loads: shared().created marks the first, and a later copy
 * destroys its own object before doing anything else.
 */
#include "game/frontend/ImmersiveModeEnabler.h"

#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

void ImmersiveModeEnabler::onCreate() {
    if (shared().created) {
        world().destroy(object());
        return;
    }
    shared().created = true;
    object().setSurvivesSceneLoad(true);
    engine::log::info("immersive mode: the desktop window has no system bar to hide");
}

}  // namespace game
