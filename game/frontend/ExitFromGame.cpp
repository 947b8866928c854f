/*
 * Hands the world to QuitGame as soon as the component is created.
 */
#include "game/frontend/ExitFromGame.h"

#include "game/frontend/QuitGame.h"

namespace game {

void ExitFromGame::onCreate() {
    QuitGame(world());
}

}  // namespace game
