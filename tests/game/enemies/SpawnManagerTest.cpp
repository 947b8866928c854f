// The release schedule: the period per level, the spawn-point order, the gate at four
// alive, the bonus carriers, the stop at game over, and the sparkle before each release.
#include <gtest/gtest.h>

#include <optional>

#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "game/enemies/AITrigger.h"
#include "game/enemies/LevelData.h"
#include "game/enemies/SpawnManager.h"
#include "tests/support/LevelWorld.h"

using game::shared;

namespace {

// A tank with only its body: the spawner's part of the story, without the movement.
const engine::Template kBareTank("BareTank",
                                 [](engine::Object& root) { root.add<game::AITrigger>(); });

// The fixture sets up what the spawner reads from shared(): three spawn points at x = 0, 384 and
// 768 on y = 800, and 20 icons, one for each tank of a level.
class SpawnManagerTest : public ::testing::Test {
protected:
    SpawnManagerTest() {
        level.SetMap();
        for (int column : {0, 12, 24}) {
            engine::Object& point = level.world.create("Spawn");
            point.transform().setPosition({32.f * static_cast<float>(column), 32.f * 25, 0});
            shared().spawnObjects.push_back(point.ref());
        }
        for (int i = 0; i < 20; ++i)
            shared().InterfaceAIList.push_back(level.world.create("Icon").ref());
    }

    game::SpawnManager& AddSpawner() {
        engine::Object& o = level.world.create("SpawnManager");
        // The object stays inactive while it is put together, so that the manager does not start
        // before its sparkle and its levels are set. It is switched on as the last step.
        o.setActive(false);
        auto& manager = o.add<game::SpawnManager>();
        engine::Object& sparkle = level.world.create("Sparkle", &o);
        sparkle.setActive(false);
        manager.sparkle = sparkle.ref();
        // Each of the 35 levels gets the same 20 bare tanks, so a test may set any currLevel from
        // 1 to 35 before it adds the spawner.
        for (int l = 0; l < 35; ++l) {
            auto& data = o.add<game::LevelData>();
            data.tankPrefabs.assign(20, &kBareTank);
            manager.levels.push_back(&data);
        }
        o.setActive(true);
        return manager;
    }

    // Where the sparkle shows now, or nothing while it is hidden.
    std::optional<engine::Vec2> Sparkle(const game::SpawnManager& manager) const {
        const engine::Object& o = *manager.sparkle;
        // The sparkle is a child of the manager's object, so it also counts as hidden when the
        // manager itself is switched off, as happens at game over.
        if (!o.activeInHierarchy()) return std::nullopt;
        return engine::Vec2{o.transform().position().x, o.transform().position().y};
    }

    int ActiveTanks() const {
        int n = 0;
        for (const auto& t : shared().tanks)
            n += t && t->activeSelf() ? 1 : 0;
        return n;
    }

    testing_support::LevelWorld level;
};

}  // namespace

// Each level takes 0.12 s off a base of 6 s: level 1 gives 6 - 0.12 = 5.88, level 10 gives 4.8 and
// level 35 gives 1.8.
TEST_F(SpawnManagerTest, PeriodShrinksWithTheLevel) {
    EXPECT_EQ(game::SpawnManager::Period(1), 5.88f);
    EXPECT_EQ(game::SpawnManager::Period(10), 4.8f);
    EXPECT_EQ(game::SpawnManager::Period(35), 1.8f);
}

TEST_F(SpawnManagerTest, CreatesTheTanksInactiveOnSpawnPointsOneTwoZero) {
    AddSpawner();
    level.Run(1.1);
    ASSERT_EQ(shared().tanks.size(), 20u);
    EXPECT_EQ(ActiveTanks(), 0);
    // The first tank comes from point 1 (x = 384), the second from point 2 (768), the third from
    // point 0, and the fourth is back at point 1.
    const float columns[] = {12, 24, 0};
    for (size_t i = 0; i < 6; ++i)
        EXPECT_EQ(shared().tanks[i]->transform().position().x, 32 * columns[i % 3]) << i;
}

TEST_F(SpawnManagerTest, ReleasesNothingBehindTheLevelChooser) {
    shared().LevelSelected = false;
    AddSpawner();
    // 30 s is longer than five periods of 5.88 s, so a running schedule would have released tanks
    // by now.
    level.Run(30);
    EXPECT_TRUE(shared().tanks.empty());
    EXPECT_EQ(shared().AIalreadySpawned, 0);
}

TEST_F(SpawnManagerTest, ReleasesOnePerPeriodUpToFourAlive) {
    AddSpawner();
    // 5.85 s is just short of the first period and 5.95 s just past it, so the release is pinned
    // to 5.88 s.
    level.Run(5.85);
    EXPECT_EQ(ActiveTanks(), 0);
    level.Run(0.1);
    EXPECT_EQ(ActiveTanks(), 1);
    EXPECT_FALSE(shared().InterfaceAIList[19]->activeSelf());  // icons go out from the last
    EXPECT_TRUE(shared().InterfaceAIList[18]->activeSelf());
    // The clock now stands at 35.35 s, after six full periods; without the gate at four alive
    // there would be six tanks.
    level.Run(5.88 * 5);
    EXPECT_EQ(ActiveTanks(), 4);
    EXPECT_EQ(shared().AIAlive, 4);
    EXPECT_EQ(shared().AIalreadySpawned, 4);
}

TEST_F(SpawnManagerTest, AKillWhileFourAliveIsReplacedAtTheEndOfTheNextFullCycle) {
    AddSpawner();
    level.Run(5.88 * 4 + 0.05);  // four released, the gate closed
    ASSERT_EQ(shared().AIAlive, 4);
    level.Run(1.0);
    shared().AIAlive = 3;   // one dies early in a cycle
    // This brings the clock to 29.45 s, just past the end of the fifth cycle at 29.4 s. The
    // replacement comes with the end of the sixth, at 35.28 s.
    level.Run(5.88 - 1.0);  // the current cycle ends: the gate was shut when it began
    EXPECT_EQ(shared().AIalreadySpawned, 4);
    level.Run(5.88);
    EXPECT_EQ(shared().AIalreadySpawned, 5);
}

TEST_F(SpawnManagerTest, TheFourthEleventhAndEighteenthCarryABonus) {
    game::SpawnManager& manager = AddSpawner();
    // Long enough for the tanks to be made, and well short of the first release at 5.88 s, so the
    // releases below are those called by hand.
    level.Run(1.1);
    for (int i = 0; i < 20; ++i) {
        manager.tankSetActive();
        // Put back to zero after each release, or the gate at four alive would hold up the fifth
        // tank.
        shared().AIAlive = 0;
    }
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(shared().tanks[size_t(i)]->get<game::AITrigger>()->bonus,
                  i == 3 || i == 10 || i == 17)
            << i;
    // A call beyond the twentieth must change nothing: the count stays at 20 and curTank on the
    // last valid index, 19.
    manager.tankSetActive();
    EXPECT_EQ(shared().AIalreadySpawned, 20);
    EXPECT_EQ(manager.curTank, 19);
    for (const auto& icon : shared().InterfaceAIList)
        EXPECT_FALSE(icon->activeSelf());
}

TEST_F(SpawnManagerTest, StopsAtGameOver) {
    game::SpawnManager& manager = AddSpawner();
    // The game ends at 2 s, before the first release is due. The manager then switches off its own
    // object, and ten more seconds bring no tank.
    level.Run(2);
    shared().gameOverState = true;
    level.Run(10);
    EXPECT_FALSE(manager.object().activeSelf());
    EXPECT_EQ(shared().AIalreadySpawned, 0);
}

TEST_F(SpawnManagerTest, TooFewSpawnPointsSendNothing) {
    // The release order uses three points, so with two left the spawner makes no tanks at all and
    // says so in the log.
    shared().spawnObjects.resize(2);
    testing_support::LogCapture log;
    AddSpawner();
    level.Run(7);
    EXPECT_TRUE(shared().tanks.empty());
    EXPECT_TRUE(log.contains("spawn points"));
}

TEST_F(SpawnManagerTest, ASparkleShowsOnTheNextTanksPlaceInTheSecondBeforeItsRelease) {
    game::SpawnManager& manager = AddSpawner();
    const engine::Vec2 secondPoint{32 * 12, 32 * 25}, thirdPoint{32 * 24, 32 * 25};
    // The checks fall at 4.83 s, 4.93 s, 5.88 s and 10.76 s: just before and after the sparkle's
    // start at 4.88 s, at the release, and in the second before the next one.
    level.Run(5.88 - 1 - 0.05);
    EXPECT_EQ(Sparkle(manager), std::nullopt);
    level.Run(0.1);
    EXPECT_EQ(Sparkle(manager), secondPoint) << "tank 1 comes out of spawn point 1";
    EXPECT_EQ(ActiveTanks(), 0) << "the release keeps its time";
    level.Run(0.95);
    EXPECT_EQ(ActiveTanks(), 1);
    EXPECT_EQ(Sparkle(manager), std::nullopt) << "put away at the release";
    level.Run(5.88 - 1);
    EXPECT_EQ(Sparkle(manager), thirdPoint);
}

TEST_F(SpawnManagerTest, TheSparkleOfAShortFirstCycleStandsOnTheSpawnPointBeforeTheTanksExist) {
    shared().currLevel = 35;  // a period of 1.8 s: the sparkle comes before the tanks are made
    game::SpawnManager& manager = AddSpawner();
    // The sparkle starts at 1.8 - 1 = 0.8 s, when there is no tank whose position it could take,
    // so it has to stand on spawn point 1 itself.
    level.Run(0.85);
    ASSERT_TRUE(shared().tanks.empty());
    EXPECT_EQ(Sparkle(manager), (engine::Vec2{32 * 12, 32 * 25}));
    level.Run(1.0);
    EXPECT_EQ(ActiveTanks(), 1);
}

TEST_F(SpawnManagerTest, NoSparkleWhileNoReleaseIsComingAndNoneAfterGameOver) {
    game::SpawnManager& manager = AddSpawner();
    level.Run(5.88 * 4 + 0.05);  // four released, the gate closed for this cycle
    ASSERT_EQ(shared().AIAlive, 4);
    // At 29.35 s a release would be 0.05 s away, but the gate was shut when this cycle began, so
    // no sparkle may announce one.
    level.Run(5.88 - 0.1);
    EXPECT_EQ(Sparkle(manager), std::nullopt);
    shared().AIAlive = 3;
    // The clock is at 34.83 s, inside the last second before the release at 35.28 s. The game over
    // that follows hides the sparkle before that release.
    level.Run(0.1 + 5.88 - 0.5);  // the next cycle opens the gate: its release comes
    EXPECT_TRUE(Sparkle(manager));
    shared().gameOverState = true;
    level.Run(0.1);
    EXPECT_EQ(Sparkle(manager), std::nullopt);
}
