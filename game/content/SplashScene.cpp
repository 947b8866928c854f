// The splash screen (scene 3): the game's picture in the device's language, for three
// seconds, on the picture's own night sky.
#include "engine/render/ui/UiImage.h"
#include "engine/world/World.h"
#include "game/content/Advertising.h"
#include "game/content/Assets.h"
#include "game/content/FrontEndScenes.h"
#include "game/content/UiParts.h"
#include "game/frontend/SplashLoad.h"

namespace game {

void BuildSplashScene(engine::World& world) {
    engine::Object& canvas = ui::Canvas(world);
    ui::Picture(ui::Fill(canvas, "Sky"), nullptr, engine::Color::rgb8(18, 16, 28));
    auto& splash = world.create("Splash").add<SplashLoad>();
    for (auto [name, sprite, target] : {std::tuple{"EngSplash", art::kSplashEn, &splash.EngSplash},
                                        std::tuple{"RuSplash", art::kSplashRu, &splash.RuSplash}}) {
        engine::Object& picture = ui::Fill(canvas, name);
        auto& image = ui::Picture(picture, sprite);
        image.preserveAspect = true;
        image.raycastTarget = false;
        picture.setActive(false);
        *target = picture.ref();
    }
    AddAdvertising(world);
}

}  // namespace game
