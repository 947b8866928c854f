#pragma once
// Creates the level's twenty enemy tanks, inactive on the spawn points, one second after
// the level screen opens, and releases one per cycle, at most four alive. The 4th, 11th
// and 18th released carry a bonus. In the second before a release a sparkle shows where
// the tank will appear; it is only a picture and moves no release.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace game {

class LevelData;

class SpawnManager : public engine::Component {
public:
    static constexpr int kTanksPerLevel = 20;
    static constexpr float kSparkleSeconds = 1.f;

    std::vector<LevelData*> levels;  // entry currLevel - 1 is the line-up of that level
    // Put on the next tank's place (the footprint's anchor) in the second before its release,
    // and put away at the release (content: a child of the spawner, inactive).
    engine::Ref<engine::Object> sparkle;
    int curSpawn = 0;
    int curTank = 0;
    bool permissionSpawn = true;

    void onCreate() override;
    void onPhysicsStep() override;
    void onDisable() override;

    engine::Routine WaitSec();
    engine::Routine SpawnFormula();
    engine::Routine SparkleBeforeRelease(float period);
    void spawnTanks();
    void tankSetActive();

    // The release period in seconds, in single precision as the cycle waits it.
    static float Period(int level);

private:
    void showSparkle();
    void hideSparkle();
};

}  // namespace game
