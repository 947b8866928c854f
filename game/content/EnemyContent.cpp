// Placeholder until the enemy forces are built.
#include "game/content/LevelScene.h"

namespace game {

void AddEnemyObjects(LevelScene&) {}

}  // namespace game
