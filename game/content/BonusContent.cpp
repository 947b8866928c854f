// The bonus side of the level screen: the manager of the bonuses that act on the player's
// game, and the sound of a bonus appearing.
#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/bonuses/BonusesManager.h"
#include "game/bonuses/ResetBonuses.h"
#include "game/content/Assets.h"
#include "game/content/LevelScene.h"

namespace game {

void AddBonusObjects(LevelScene& scene) {
    engine::World& world = scene.world;
    engine::Object& manager = world.create("BonusesManager", &scene.scripts);
    manager.add<BonusesManager>();
    manager.add<ResetBonuses>();

    engine::Object& appear = world.create("Sound - BonusAppear");
    appear.setTag("SoundSpawnBonus");
    appear.add<engine::AudioSource>().clip = sfx::kBonusAppear;
}

}  // namespace game
