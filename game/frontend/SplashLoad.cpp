/*
 * Prepares the device and the language, shows one of two pictures and moves on to the main menu.
 * onCreate does its work at once and starts WaitAndOpenMenu, which waits for kShown before it
 * loads the scene.
 */
#include "game/frontend/SplashLoad.h"

#include "engine/device/Device.h"
#include "engine/world/World.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"

namespace game {

bool SplashLoad::ReadsRussianSplash(const std::string& code) {
    // Belarusian reads Russian.
    Languages language = Localisation::LanguageForDevice(code);
    return language == Languages::Russian || language == Languages::Ukrainian;
}

void SplashLoad::onCreate() {
    engine::Device& device = world().device();
    device.keepRunningInBackground();
    Localisation::ChooseDeviceLanguage(device);
    engine::Object* shown =
        ReadsRussianSplash(device.languageCode()) ? RuSplash.get() : EngSplash.get();
    // With an empty reference no picture shows, but the wait and the menu still follow.
    if (shown) shown->setActive(true);
    start(WaitAndOpenMenu());
}

engine::Routine SplashLoad::WaitAndOpenMenu() {
    co_await engine::WaitSeconds(kShown);
    world().loadScene(scenes::kMainMenu);
}

}  // namespace game
