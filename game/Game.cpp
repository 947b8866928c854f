#include "game/Game.h"

#include "engine/input/Input.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/bonuses/BonusStats.h"
#include "game/content/Layers.h"
#include "game/content/LevelScene.h"
#include "game/frontend/SceneIndex.h"
#include "game/world/SharedState.h"

namespace game {

void Install(engine::World& world) {
    ResetSharedState();
    ResetBonusStats();
    engine::Graphics& graphics = world.graphics();
    shared().Aspect =
        static_cast<float>(graphics.screenWidth()) / static_cast<float>(graphics.screenHeight());
    for (const char* atlas : {"sprites", "screens"})
        graphics.sprites().loadAtlas(world.resources(), atlas);
    layers::Configure(world.physics());
    world.scenes().add(scenes::kConsent, {"consent", nullptr});
    world.scenes().add(scenes::kSplash, {"splash", nullptr});
    world.scenes().add(scenes::kMainMenu, {"main menu", nullptr});
    world.scenes().add(scenes::kLevel, {"level", BuildLevelScene});
}

int OpenScene(std::optional<int> worldNumber, std::optional<int> levelNumber) {
    if (!worldNumber || !levelNumber) return scenes::kConsent;
    shared().currWorld = std::to_string(*worldNumber);
    shared().currLevel = *levelNumber;
    shared().LevelSelected = true;
    return scenes::kLevel;
}

Outcome LevelOutcome(engine::World& world) {
    // The level has handed over when the score tally's panel is up.
    if (world.sceneIndex() != scenes::kLevel || !world.find("ScreenScore")) return Outcome::Running;
    return shared().playerLifes <= 0 ? Outcome::Lost : Outcome::Cleared;
}

namespace {
// {"placed": n, "picked": [six counts, in the order of the bonus types]}
std::string BonusesJson() {
    const BonusStats& stats = bonusStats();
    std::string json = "{\"placed\": " + std::to_string(stats.placed) + ", \"picked\": [";
    for (size_t i = 0; i < stats.picked.size(); ++i)
        json += (i ? ", " : "") + std::to_string(stats.picked[i]);
    return json + "]}";
}
}  // namespace

Snapshot TakeSnapshot(engine::World&) {
    const SharedState& s = shared();
    Snapshot snap;
    snap.score = s.score;
    snap.kills = {s.FirstAIDead, s.SecondAIDead, s.ThirdAIDead, s.FourthAIDead};
    snap.aiCount = s.aiCount;
    snap.playerLifes = s.playerLifes;
    snap.playerTankLevel = s.playerTankLevel;
    snap.map = s.map.toRows();
    snap.extra.emplace_back("bonuses", BonusesJson());
    return snap;
}

std::unique_ptr<Autoplay> MakeAutoplay(engine::World& world) {
    return std::make_unique<AutoplayBot>(world);
}

}  // namespace game
