#include "game/frontend/SplashLoad.h"

#include <utility>

#include "engine/core/World.h"
#include "engine/device/Device.h"
#include "game/frontend/SceneIndex.h"
#include "game/localisation/Localisation.h"

namespace game {

Languages SplashLoad::LanguageOfDevice(const std::string& code) {
    // Belarusian devices read Russian; languages without a table of their own read English.
    static constexpr std::pair<const char*, Languages> kTable[] = {
        {"ru", Languages::Russian}, {"uk", Languages::Ukrainian},  {"be", Languages::Russian},
        {"it", Languages::Italian}, {"pt", Languages::Portuguese}, {"cs", Languages::Czech},
        {"de", Languages::German},  {"es", Languages::Spanish},    {"fr", Languages::French},
        {"zh", Languages::Chinese},
    };
    for (auto [iso, language] : kTable)
        if (code == iso) return language;
    return Languages::English;
}

bool SplashLoad::ReadsRussianSplash(const std::string& code) {
    return code == "ru" || code == "uk" || code == "be";
}

void SplashLoad::onCreate() {
    engine::Device& device = world().device();
    device.keepRunningInBackground();
    const std::string code = device.languageCode();
    Localisation::CurrentLanguage = LanguageOfDevice(code);
    engine::Object* shown = ReadsRussianSplash(code) ? RuSplash.get() : EngSplash.get();
    if (shown) shown->setActive(true);
    start(WaitAndOpenMenu());
}

engine::Routine SplashLoad::WaitAndOpenMenu() {
    co_await engine::WaitSeconds(kShown);
    world().loadScene(scenes::kMainMenu);
}

}  // namespace game
