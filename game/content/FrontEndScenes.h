#pragma once
// The screens before the first level: the consent screen (scene 0), the splash screen
// (scene 3) and the main menu with the world carousel (scene 1).

namespace engine {
class World;
}

namespace game {

void BuildConsentScene(engine::World& world);
void BuildSplashScene(engine::World& world);
void BuildMainMenuScene(engine::World& world);

}  // namespace game
