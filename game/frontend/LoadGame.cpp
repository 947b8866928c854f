/*
 * Asks for the splash scene from its own onCreate.
 */
#include "game/frontend/LoadGame.h"

#include "engine/world/World.h"
#include "game/frontend/SceneIndex.h"

namespace game {

void LoadGame::onCreate() {
    world().loadScene(scenes::kSplash);
}

}  // namespace game
