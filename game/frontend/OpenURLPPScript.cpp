/*
 * Passes url to the device to open; an empty url ends in a logged warning and no call.
 */
#include "game/frontend/OpenURLPPScript.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/world/World.h"

namespace game {

void OpenURLPPScript::OpenURL() {
    if (url.empty()) {
        engine::log::warn("the privacy policy has no address to open");
        return;
    }
    world().device().openUrl(url);
}

}  // namespace game
