#include "game/enemies/SpawnManager.h"

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/enemies/AITrigger.h"
#include "game/enemies/LevelData.h"
#include "game/world/Depths.h"
#include "game/world/SharedState.h"

namespace game {

using engine::Routine;

namespace {
constexpr int kAliveAtOnce = 4;
bool CarriesBonus(int tank) {
    return tank == 3 || tank == 10 || tank == 17;
}
}  // namespace

float SpawnManager::Period(int level) {
    return static_cast<float>(level * -2 + 100) * 60.f / 1000.f;
}

void SpawnManager::onCreate() {
    // A level screen opened as the level chooser plays nothing: no tank is released behind
    // the chooser, where it could bring the base down unseen.
    if (!shared().LevelSelected) {
        object().setActive(false);
        return;
    }
    start(WaitSec());
    start(SpawnFormula());
}

void SpawnManager::onPhysicsStep() {
    if (shared().gameOverState) object().setActive(false);
}

Routine SpawnManager::WaitSec() {
    co_await engine::WaitSeconds(1);
    spawnTanks();
}

Routine SpawnManager::SpawnFormula() {
    SharedState& s = shared();
    while (true) {
        if (s.AIAlive <= kAliveAtOnce - 1) permissionSpawn = true;
        const float period = Period(s.currLevel);
        // Nothing but this cycle changes the gate or the count: whether it releases is known now.
        if (s.AIalreadySpawned < kTanksPerLevel && permissionSpawn)
            start(SparkleBeforeRelease(period));
        co_await engine::WaitSeconds(period);
        if (s.AIalreadySpawned < kTanksPerLevel && permissionSpawn) tankSetActive();
        hideSparkle();
    }
}

Routine SpawnManager::SparkleBeforeRelease(float period) {
    co_await engine::WaitSeconds(period - kSparkleSeconds);
    showSparkle();
}

// On the place of the next tank; before the tanks are made (a short first cycle), on the
// spawn point it will be made on: tank i stands on spawn point (i + 1) mod 3.
void SpawnManager::showSparkle() {
    SharedState& s = shared();
    engine::Object* shown = sparkle.get();
    if (!shown) return;
    engine::Object* place = nullptr;
    if (curTank < static_cast<int>(s.tanks.size()))
        place = s.tanks[size_t(curTank)].get();
    else if (s.spawnObjects.size() >= 3)
        place = s.spawnObjects[size_t((curTank + 1) % 3)].get();
    if (!place) return;
    engine::Vec3 at = place->transform().position();
    at.z = depth::kTank;
    shown->transform().setPosition(at);
    shown->setActive(true);
}

void SpawnManager::hideSparkle() {
    if (engine::Object* shown = sparkle.get()) shown->setActive(false);
}

void SpawnManager::onDisable() {
    hideSparkle();
}

void SpawnManager::spawnTanks() {
    SharedState& s = shared();
    const int entry = s.currLevel - 1;
    if (entry < 0 || entry >= static_cast<int>(levels.size()) || !levels[size_t(entry)]) {
        engine::log::error("no enemy line-up for level ", s.currLevel, ": no enemies are sent");
        return;
    }
    if (s.spawnObjects.size() < 3) {
        engine::log::error("level ", s.currLevel, " has ", s.spawnObjects.size(),
                           " enemy spawn points, three are needed: no enemies are sent");
        return;
    }
    const LevelData& lineup = *levels[size_t(entry)];
    for (int i = 0; i < kTanksPerLevel; ++i) {
        curSpawn += 1;
        engine::Object* point = s.spawnObjects[size_t(curSpawn)].get();
        const engine::Template* tank = i < static_cast<int>(lineup.tankPrefabs.size())
                                           ? lineup.tankPrefabs[size_t(i)]
                                           : nullptr;
        if (point && tank) {
            // Built inactive: the tank's own steps begin when it is released.
            // Tanks stand at the tanks' depth, whatever the spawn point's own depth.
            engine::Vec3 at = point->transform().position();
            at.z = depth::kTank;
            world().beginBatch();
            engine::Object& instance =
                PlaceLevelObject(world(), s.tanks, *tank, at, engine::Quat::identity());
            instance.setActive(false);
            world().endBatch();
        } else {
            engine::log::error("enemy tank ", i + 1, " of level ", s.currLevel, " has ",
                               point ? "no template" : "no spawn point", ": it is not sent");
            s.tanks.push_back(nullptr);
        }
        if (curSpawn == 2) curSpawn = -1;
    }
}

void SpawnManager::tankSetActive() {
    SharedState& s = shared();
    if (s.AIalreadySpawned >= kTanksPerLevel) return;
    s.AIalreadySpawned += 1;
    engine::Object* tank =
        curTank < static_cast<int>(s.tanks.size()) ? s.tanks[size_t(curTank)].get() : nullptr;
    if (tank) tank->setActive(true);
    const int icon = kTanksPerLevel - 1 - curTank;
    if (icon >= 0 && icon < static_cast<int>(s.InterfaceAIList.size()))
        if (engine::Object* i = s.InterfaceAIList[size_t(icon)].get()) i->setActive(false);
    if (tank && CarriesBonus(curTank))
        if (auto* body = tank->get<AITrigger>()) body->bonusOn();
    s.AIAlive += 1;
    if (s.AIAlive == kAliveAtOnce) permissionSpawn = false;
    if (curTank < kTanksPerLevel - 1) curTank += 1;
}

}  // namespace game
