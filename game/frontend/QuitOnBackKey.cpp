/*
 * Checks the back key each frame and hands a press to QuitGame, which saves first.
 */
#include "game/frontend/QuitOnBackKey.h"

#include "engine/input/Input.h"
#include "engine/world/World.h"
#include "game/frontend/QuitGame.h"

namespace game {

void QuitOnBackKey::onFrame() {
    if (world().input().pressed(engine::Button::Back)) QuitGame(world());
}

}  // namespace game
