#pragma once
// Creates the level's twenty enemy tanks, inactive on the spawn points, one second after
// the level screen opens, and releases one per cycle, at most four alive. The 4th, 11th
// and 18th released carry a bonus.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace game {

class LevelData;

class SpawnManager : public engine::Component {
public:
    static constexpr int kTanksPerLevel = 20;

    std::vector<LevelData*> levels;  // entry currLevel - 1 is the line-up of that level
    int curSpawn = 0;
    int curTank = 0;
    bool permissionSpawn = true;

    void onCreate() override;
    void onPhysicsStep() override;

    engine::Routine WaitSec();
    engine::Routine SpawnFormula();
    void spawnTanks();
    void tankSetActive();

    // The release period in seconds, in single precision as the cycle waits it.
    static float Period(int level);
};

}  // namespace game
