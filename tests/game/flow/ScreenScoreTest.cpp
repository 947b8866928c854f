// The score tally as the level screen opens it: the count by kind with its ticks and its
// timing, the progress it stores, and where it leads.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "game/content/Assets.h"
#include "game/flow/GameStart.h"
#include "tests/support/LevelScreenWorld.h"

namespace {

using game::shared;
using testing_support::LevelScreenWorld;

class ScreenScoreTest : public LevelScreenWorld {
protected:
    // Empty until the count has reached its last line, so the tests wait for it to become
    // non-empty as the sign that the tally is complete.
    std::string Total() const { return TextOf(Tally()->AllAIDead); }
};

TEST_F(ScreenScoreTest, TheCountTicksKindByKindAndReachesTheTotalOnTime) {
    struct Case {
        std::array<int, 4> kills;
        const char* points[4];
    };
    // The points are kills times the kind's value: 3 of the first kind give 300, 1 of the second
    // 200, 2 of the fourth 800. The third kind has no kills in these cases.
    for (const Case& c : {Case{{0, 0, 0, 20}, {"0", "0", "0", "8000"}},
                          Case{{3, 1, 0, 2}, {"300", "200", "0", "800"}},
                          Case{{0, 0, 0, 0}, {"0", "0", "0", "0"}}}) {
        int kills = c.kills[0] + c.kills[1] + c.kills[2] + c.kills[3];
        SCOPED_TRACE(kills);
        Open(1, 3);
        EndLevel(true, c.kills);
        // Cleared after the level has ended, so that only the tally's own ticks are counted below.
        sounds.played.clear();
        // One second of lead, then 0.2 s a step, where each of the four kinds takes one step more
        // than it has kills. Twenty kills take 1 + 0.2 * 24 = 5.8 s, six take 3 s, and none still
        // takes 1.8 s.
        double count = 1 + 0.2 * (kills + 4);
        double took = RunUntil([this] { return !Total().empty(); }, count + 1);
        EXPECT_NEAR(took, count, 0.05);
        EXPECT_EQ(Total(), std::to_string(kills));
        // For 20 kills that is 25 ticks; with no kills at all there are still 5.
        EXPECT_EQ(Heard(game::sfx::kTallyTick), kills + 4 + 1)
            << "a tick a step, one for the total";
        game::ScreenScore* tally = Tally();
        const engine::Ref<engine::Object> counts[4] = {tally->FirstAIDead, tally->SecondAIDead,
                                                       tally->ThirdAIDead, tally->FourthAIDead};
        const engine::Ref<engine::WorldText> points[4] = {tally->FAIPts, tally->SAIPts,
                                                          tally->TAIPts, tally->FrthAIPts};
        for (int k = 0; k < 4; ++k) {
            EXPECT_EQ(TextOf(counts[k]), std::to_string(c.kills[static_cast<size_t>(k)])) << k;
            EXPECT_EQ(points[k]->text, c.points[k]) << k;
        }
    }
}

TEST_F(ScreenScoreTest, TheTallyShowsTheScoreTheRecordAndHidesTheSidePanel) {
    Open(2, 5);
    // Written after the scene has opened, so the tally has to read the stored value when it shows
    // it.
    prefs.setInt("HiScore", 31000);  // the record of an earlier run of the game
    shared().score = 4200;
    EndLevel(true);
    Step();
    EXPECT_EQ(TextOf(Tally()->AllScore), "4200");
    EXPECT_EQ(Tally()->HiScore->text, "31000")
        << "the stored record, not the 20000 of a new process";
    EXPECT_FALSE(Shown("HUD"));
}

TEST_F(ScreenScoreTest, AClearedLevelIsStoredAtOnceAndTheNextOneOpensAfterTheWait) {
    Open(3, 12);
    EndLevel(true, {5, 5, 5, 5});
    // A single frame after the end of the level: the progress must be in the preferences before
    // the count has even begun.
    Step();
    // The key is the level number followed by the world number: level 12 of world 3 is "123", as
    // level 4 of world 5 is "45" and level 8 of world 1 is "81" in the tests below.
    EXPECT_EQ(prefs.getInt("123"), 1) << "stored before any wait: leaving now keeps it";
    EXPECT_EQ(prefs.getInt("PassedLevelsInt"), 1);
    RunUntil([this] { return !Total().empty(); }, 10);
    // The wait of 5 s runs from the moment the total appears. At 4.9 s nothing has changed; 0.12 s
    // later the level number moves on and the loading indicator is up.
    RunSeconds(4.9);
    EXPECT_EQ(shared().currLevel, 12);
    EXPECT_FALSE(Shown("Loading"));
    RunSeconds(0.12);
    EXPECT_EQ(shared().currLevel, 13);
    EXPECT_TRUE(Shown("Loading"));
    // The enemy count is back at 20 for the next level already while the loading indicator shows.
    EXPECT_EQ(shared().aiCount, 20);
    // Both conditions are needed: the tally has to be gone and the loading indicator too before
    // the next level counts as open.
    double load = RunUntil([this] { return !Tally() && !Shown("Loading"); }, 3);
    EXPECT_NEAR(load, 1.5, 0.05) << "the loading indicator, the interstitial, the next level";
    EXPECT_EQ(world.sceneIndex(), 2);
    Step();
    EXPECT_EQ(world.find("GameStart")->get<game::GameStart>()->currLevel->text, "Level 13");
}

TEST_F(ScreenScoreTest, TheTankStandsStillAndSilentBehindTheTally) {
    Open(1, 2);
    EndLevel(true);
    engine::Object* tank = world.findWithTag("Player");
    ASSERT_TRUE(tank);
    engine::Vec3 before = tank->transform().position();
    // Engine sounds from before the tally would otherwise be counted in the last check.
    sounds.played.clear();
    engine::InputFrame held;
    held.horizontal = 1;  // a key still held after the level
    // The held key is fed in again before each step, so the tank gets the order to move on all 50
    // frames.
    for (int frame = 0; frame < 50; ++frame) {
        world.input().setFrame(held);
        Step();
    }
    EXPECT_TRUE(approxEqual(tank->transform().position(), before));
    EXPECT_EQ(Heard(game::sfx::kEngineMove), 0);
}

TEST_F(ScreenScoreTest, ALevelCountsOnceTowardsTheLevelsPassed) {
    struct Case {
        const char* what;
        int storedCount;
        bool clearedBefore;
        int count;
    };
    // The count rises only for a level whose own key was not set. In the last case the key is not
    // set either, yet 175, five worlds of 35 levels, is the most it can reach.
    for (const Case& c : {Case{"a first clear", 7, false, 8}, Case{"cleared again", 7, true, 7},
                          Case{"every level passed", 175, false, 175}}) {
        SCOPED_TRACE(c.what);
        prefs = engine::Preferences();
        prefs.setInt("PassedLevelsInt", c.storedCount);  // read by this process's first tally
        if (c.clearedBefore) prefs.setInt("45", 1);
        Open(5, 4);
        EndLevel(true);
        Step();
        EXPECT_EQ(prefs.getInt("PassedLevelsInt"), c.count);
        EXPECT_EQ(shared().passedLevels, c.count);
        // The level's own key is set in all three cases, also where the count does not move.
        EXPECT_EQ(prefs.getInt("45"), 1);
    }
}

TEST_F(ScreenScoreTest, TheLastLevelOfAWorldLeadsToTheMenuOrToTheRecord) {
    struct Case {
        int score;
        int stored;
        bool record;
    };
    // A record has to beat both 20000 and the stored value: 20000 is only equal to the first bar,
    // 24000 passes it but stays under the stored 25000, and 26000 passes both.
    for (const Case& c :
         {Case{20000, 0, false}, Case{24000, 25000, false}, Case{26000, 25000, true}}) {
        SCOPED_TRACE(c.score);
        prefs = engine::Preferences();
        prefs.setInt("HiScore", c.stored);
        Open(2, 35);
        shared().score = c.score;
        // Two lives, not the three of a new game, so that the check below can tell kept values
        // from reset ones.
        shared().playerLifes = 2;
        EndLevel(true, {1, 0, 0, 0});
        RunUntil([this] { return !Total().empty(); }, 10);
        RunSeconds(5.02);
        // The level number simply runs past the last level to 36, and LevelSelected is cleared, so
        // no level counts as chosen.
        EXPECT_EQ(shared().currLevel, 36);
        EXPECT_FALSE(shared().LevelSelected);
        EXPECT_EQ(Shown("GameOverScreen"), c.record);
        // The way through the game-over screen starts the values afresh with 3 lives; the way to
        // the menu keeps the 2 lives and the score.
        EXPECT_EQ(shared().playerLifes, c.record ? 3 : 2);
        if (c.record) continue;
        EXPECT_EQ(shared().score, c.score);
        // The limit of 1.6 s and the lower bound of 1.45 s together pin the change to the menu at
        // about 1.5 s. A timeout gives a negative value and fails as well.
        EXPECT_GE(RunUntil([this] { return game::AtMainMenu(world); }, 1.6), 1.45);
    }
}

TEST_F(ScreenScoreTest, ALostGameCountsThenShowsGameOverFiveSecondsLater) {
    Open(1, 8);
    // Raised above the starting level, so that the reset to 1 can be seen.
    shared().playerTankLevel = 3;
    EndLevel(false, {2, 0, 0, 0});
    EXPECT_EQ(prefs.getInt("81"), 0) << "a lost level is not passed";
    RunUntil([this] { return !Total().empty(); }, 5);
    EXPECT_EQ(Total(), "2") << "the whole count, as for a cleared level";
    // The reset has happened by the time the total shows, well before the game-over screen, while
    // the tally still displays the lost game's count.
    EXPECT_EQ(shared().playerLifes, 3) << "the game's values are those of a new game";
    EXPECT_EQ(shared().playerTankLevel, 1);
    EXPECT_NEAR(RunUntil([this] { return Shown("GameOverScreen"); }, 6), 5, 0.05);
    EXPECT_FALSE(Tally()) << "the game-over screen takes the tally's place";
}

}  // namespace
