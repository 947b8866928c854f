// The enemy side of the level screen: the spawner with the 35 line-ups and its sparkle, and
// the enemies' shared engine sound.
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/storage/Resources.h"
#include "engine/world/World.h"
#include "game/content/Assets.h"
#include "game/content/EnemyTemplates.h"
#include "game/content/LevelScene.h"
#include "game/content/SheetSprite.h"
#include "game/display/SpriteSheet.h"
#include "game/enemies/LevelData.h"
#include "game/enemies/Lineups.h"
#include "game/enemies/SpawnManager.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

std::vector<Lineups::Lineup> LoadLineups(engine::World& world) {
    std::optional<std::string> text = world.resources().loadText("Data/lineups");
    if (!text)
        engine::log::error(
            "the enemy line-ups \"Data/lineups\" are missing: every level sends basic tanks");
    return Lineups::Parse(text.value_or(""));
}

// The sparkle on the place of the next tank, its picture centred on the tank's footprint.
engine::Object& AddSparkle(engine::Object& spawner) {
    engine::Object& sparkle = spawner.world().create("Spawn Sparkle", &spawner);
    engine::Object& picture = spawner.world().create("Picture", &sparkle);
    picture.transform().setLocalPosition({32, 0, 0});
    AddSheetSprite(picture, art::kSpawnSparkle, art::kSpawnSparkleFrames);
    picture.add<SpriteSheet>(art::kSpawnSparkleFrames, 1, 12);
    sparkle.setActive(false);
    return sparkle;
}

}  // namespace

void AddEnemyObjects(LevelScene& scene) {
    engine::World& world = scene.world;
    // Active from the screen's start: the first release comes one period after it opens.
    engine::Object& spawner = world.create("SpawnManager");
    auto& manager = spawner.add<SpawnManager>();
    std::vector<Lineups::Lineup> lineups = LoadLineups(world);
    // A level of the player's own sends its own line-up, at the pace of its level number.
    if (const std::optional<UserLevel>& own = shared().userLevel)
        lineups[size_t(own->pace - 1)] = own->lineup;
    for (const Lineups::Lineup& lineup : lineups) {
        auto& level = spawner.add<LevelData>();
        for (int kind : lineup)
            level.tankPrefabs.push_back(&EnemyTankTemplate(kind));
        manager.levels.push_back(&level);
    }
    manager.sparkle = AddSparkle(spawner).ref();

    engine::Object& engineSound = world.create("Sound - EnemyMove");
    engineSound.setTag("SMove");
    auto& sound = engineSound.add<engine::AudioSource>();
    sound.clip = sfx::kEnemyEngine;
    sound.loop = true;
}

}  // namespace game
