// Placeholder until the level referee is built.
#include "game/flow/GameLevelProgress.h"

namespace game {

void GameLevelProgress::startGameOver() {}

}  // namespace game
