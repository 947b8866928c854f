/*
 * Deactivates levelGround on enable and activates it on disable, whatever its earlier state.
 */
#include "game/flow/EndGame.h"

#include "game/flow/SceneRefs.h"

namespace game {

void EndGame::onEnable() {
    SetActive(levelGround, false);
}

void EndGame::onDisable() {
    SetActive(levelGround, true);
}

}  // namespace game
