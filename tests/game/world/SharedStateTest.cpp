/*
 * Checks the resets and the teardown of the game state that the whole process shares through
 * shared(). Each test begins with ResetSharedState, since values left by an earlier test would
 * otherwise carry over. The first test reads the fresh values, the second changes counters and
 * resets only the level's, and the third fills the object lists from a world and runs frames
 * around the teardown to see when the objects go.
 */
#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "game/combat/Wall.h"
#include "game/world/SharedState.h"

namespace {

using game::shared;

TEST(SharedState, AFreshStartHasTheGamesFirstValues) {
    game::ResetSharedState();
    const game::SharedState& s = shared();
    EXPECT_EQ(s.currLevel, 1);
    EXPECT_EQ(s.playerLifes, 3);
    EXPECT_EQ(s.playerTankLevel, 1);
    EXPECT_EQ(s.HiScore, 20000);
    EXPECT_EQ(s.aiCount, 20);
    EXPECT_EQ(s.adsCount, 3);
    EXPECT_TRUE(s.adsPermission);
    EXPECT_TRUE(s.RandomPermission);
    EXPECT_TRUE(s.sounds);
    EXPECT_EQ(s.currLevelSelected, 1);
    EXPECT_EQ(s.currCartridge, 1);
    EXPECT_FALSE(s.currWorld.has_value());
    EXPECT_FALSE(s.LevelSelected || s.gameOverState || s.timeStop || s.permissionActions);
    EXPECT_EQ(s.score + s.gameHiScore + s.passedLevels + s.AIalreadySpawned + s.AIAlive, 0);
    EXPECT_TRUE(s.allObject.empty() && s.tanks.empty() && s.baseTexture.empty());
}

TEST(SharedState, ResetLevelCountersTouchesOnlyTheLevelsCounters) {
    game::ResetSharedState();
    game::SharedState& s = shared();
    s.aiCount = 3;
    s.AIalreadySpawned = 17;
    s.AIAlive = 4;
    s.FirstAIDead = 1, s.SecondAIDead = 2, s.ThirdAIDead = 3, s.FourthAIDead = 4;
    // Score and lives are set away from their fresh values, 0 and 3, so a reset that reached too
    // far would show below.
    s.score = 900;
    s.playerLifes = 2;
    game::ResetLevelCounters();
    EXPECT_EQ(s.aiCount, 20);
    EXPECT_EQ(s.AIalreadySpawned + s.AIAlive + s.FirstAIDead + s.SecondAIDead + s.ThirdAIDead +
                  s.FourthAIDead,
              0);
    EXPECT_EQ(s.score, 900);
    EXPECT_EQ(s.playerLifes, 2);
    game::ResetSharedState();
}

TEST(SharedState, TheTeardownDestroysEveryListedObjectAndSkipsThoseAlreadyGone) {
    game::ResetSharedState();
    engine::World world;
    game::SharedState& s = shared();
    // Separate references outlive the clearing of the lists, so each object's fate can still be
    // checked afterwards.
    std::vector<engine::Ref<engine::Object>> made;
    for (game::ObjectList* list : {&s.allObject, &s.sadasd, &s.blowList, &s.tanks, &s.spawnObjects,
                                   &s.InterfaceAIList, &s.bullets, &s.bonusSpawned})
        for (int k = 0; k < 2; ++k) {
            engine::Object& o = world.create("listed");
            list->push_back(o.ref());
            made.push_back(o.ref());
        }
    engine::Object& baseWall = world.create("base wall");
    // This list refers to the Wall component, not its object, so it is filled apart from the loop
    // above.
    s.baseTexture.push_back(baseWall.refTo(baseWall.add<game::Wall>()));
    made.push_back(baseWall.ref());
    // Two objects per list puts index 3 at the second entry of sadasd.
    world.destroy(*made[3]);  // gone before the teardown
    // Destruction waits for the frame's end, so this frame leaves a dead reference in the list for
    // the teardown to meet.
    world.runFrame(0.02);
    s.BulletsFromPlayer = 2;  // two of the player's bullets still flying

    game::DestroyLevelObjects();
    EXPECT_EQ(s.BulletsFromPlayer, 0);
    EXPECT_TRUE(s.allObject.empty() && s.sadasd.empty() && s.blowList.empty() && s.tanks.empty() &&
                s.spawnObjects.empty() && s.InterfaceAIList.empty() && s.bullets.empty() &&
                s.bonusSpawned.empty() && s.baseTexture.empty());
    EXPECT_TRUE(made[0]);  // destroyed at the end of the frame
    world.runFrame(0.02);
    for (const auto& ref : made)
        EXPECT_FALSE(ref);
    game::DestroyLevelObjects();  // a second time: nothing left to do
    world.runFrame(0.02);
    game::ResetSharedState();
}

}  // namespace
