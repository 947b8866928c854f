// Placeholder until the player's tank, controls and base are built.
#include "game/content/LevelScene.h"

namespace game {

void AddPlayerObjects(LevelScene&) {}

}  // namespace game
