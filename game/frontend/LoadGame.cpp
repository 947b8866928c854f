#include "game/frontend/LoadGame.h"

#include "engine/core/World.h"
#include "game/frontend/SceneIndex.h"

namespace game {

void LoadGame::onCreate() {
    world().loadScene(scenes::kSplash);
}

}  // namespace game
