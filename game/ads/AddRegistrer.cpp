/*
 * Adds its object to the manager's list on creation and removes it on destruction, with one
 * delayed second try.
 */
#include "game/ads/AddRegistrer.h"

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "game/ads/AdvertismentManager.h"

namespace game {

void AddRegistrer::onCreate() {
    engine::log::debug("AddRegistrer - ", object().name(), " enrols");
    if (AdvertismentManager* manager = AdvertismentManager::instance.get())
        manager->RegisterAd(object());
    else
        start(RegisterLater());
}

engine::Routine AddRegistrer::RegisterLater() {
    co_await engine::WaitSeconds(1);
    // Looked up afresh, since a manager may have appeared during the wait.
    if (AdvertismentManager* manager = AdvertismentManager::instance.get())
        manager->RegisterAd(object());
}

void AddRegistrer::onDestroy() {
    engine::log::debug("AddRegistrer - ", object().name(), " leaves");
    // An object that never got onto the list is ignored by UnregisterAd.
    if (AdvertismentManager* manager = AdvertismentManager::instance.get())
        manager->UnregisterAd(object());
}

}  // namespace game
