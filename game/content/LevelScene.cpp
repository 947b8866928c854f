// Placeholder until the level screen is built.
#include "game/content/LevelScene.h"

#include "engine/core/World.h"

namespace game {

void BuildLevelScene(engine::World& world) {
    engine::Object& field = world.create("Field");
    engine::Object& scripts = world.create("Scripts");
    scripts.setActive(false);
    engine::Object& canvas = world.create("Canvas");
    engine::Object& hud = world.create("HUD");
    LevelScene scene{world, field, scripts, canvas, hud};
    AddPlayerObjects(scene);
    AddEnemyObjects(scene);
    AddBonusObjects(scene);
}

}  // namespace game
