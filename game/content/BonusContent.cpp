// Placeholder until the bonuses are built.
#include "game/content/LevelScene.h"

namespace game {

void AddBonusObjects(LevelScene&) {}

}  // namespace game
