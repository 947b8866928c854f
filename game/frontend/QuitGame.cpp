/*
 * Saves the preferences, then asks the device to quit; a failed save is logged and does not stop
 * the exit.
 */
#include "game/frontend/QuitGame.h"

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"

namespace game {

void QuitGame(engine::World& world) {
    if (!world.prefs().save()) engine::log::error("the preferences could not all be stored");
    engine::log::info("leaving the game");
    world.device().quit();
}

}  // namespace game
