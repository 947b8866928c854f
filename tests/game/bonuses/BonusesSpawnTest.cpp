// Where a bonus appears and which: the draw with its repeat avoidance, the random cell,
// the base exclusion, and the earlier bonus sent off the field.
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "engine/object/Object.h"
#include "engine/storage/Preferences.h"
#include "game/bonuses/BonusStats.h"
#include "game/bonuses/BonusesSpawn.h"
#include "game/bonuses/BonusesTrigger.h"
#include "game/content/BonusTemplates.h"
#include "tests/support/LevelWorld.h"

using game::shared;

namespace {

// What the spawner draws for a seed: the index and the cell.
struct Draw {
    int index, cx, cy;
};
// Repeats the spawner's draws in the same order from the same seed: index, a possible second
// index, column, row. The order matters because each draw moves the generator on. Upper bounds are
// exclusive, so the index is 0 to 5 and the cell 0 to 24 each way.
Draw Predict(uint64_t seed, const std::string& last) {
    engine::Random r(seed);
    int d = r.range(0, 6);
    // A repeat moves to the index below: last "3" and a drawn 3 give 2. Index 0 has none below it,
    // so it draws again from 1 to 7, and that extra draw also changes which numbers the cell gets.
    if (last == std::to_string(d)) d = d == 0 ? r.range(1, 8) : d - 1;
    const int cx = r.range(0, 25), cy = r.range(0, 25);
    return {d, cx, cy};
}
// Columns 11 to 14 in rows 0 to 3 are 16 of the 625 cells, so about ten of 400 seeds land here.
bool NearBase(const Draw& d) {
    return d.cx >= 11 && d.cx <= 14 && d.cy <= 3;
}

class BonusesSpawnTest : public ::testing::Test {
protected:
    BonusesSpawnTest() {
        level.SetMap();
        engine::Object& o = level.world.create("Carrier");
        spawner = &o.add<game::BonusesSpawn>();
        spawner->BonusPrefabs = game::BonusTemplates();
        level.Frames(1);
    }

    // Drops a bonus with the given seed and stored "lastBonus" ("" for none).
    void Drop(uint64_t seed, const std::string& last) {
        // An empty string leaves the stored value as it is and does not erase it: after an earlier
        // drop, that drop's index is still there.
        if (!last.empty()) level.world.prefs().setString("lastBonus", last);
        // Seeding comes directly before the draw, so that the spawner's first number is also the
        // first one in Predict.
        level.world.random().setSeed(seed);
        spawner->BonusMethod();
    }

    testing_support::LevelWorld level;
    game::BonusesSpawn* spawner = nullptr;
};

}  // namespace

TEST_F(BonusesSpawnTest, NeverRepeatsTheLastBonus) {
    int repeatsOfZero = 0, repeatsOfOthers = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Cycles the stored index through 0 to 5, so each value meets fifty different seeds.
        const std::string last = std::to_string(seed % 6);
        const Draw expected = Predict(seed, last);
        Drop(seed, last);
        const int chosen = std::stoi(level.world.prefs().getString("lastBonus"));
        ASSERT_EQ(chosen, expected.index) << seed;
        EXPECT_NE(chosen, std::stoi(last));
        // Draws the first number once more to see whether this seed hit the stored index, since
        // the final choice alone cannot tell which path was taken.
        if (engine::Random(seed).range(0, 6) == std::stoi(last)) {
            if (last == "0") {
                ++repeatsOfZero;
                EXPECT_TRUE(chosen >= 1 && chosen <= 7);
            } else {
                ++repeatsOfOthers;
                EXPECT_EQ(chosen, std::stoi(last) - 1);
            }
        }
    }
    EXPECT_GT(repeatsOfZero, 0);  // both paths were taken
    EXPECT_GT(repeatsOfOthers, 0);
}

TEST_F(BonusesSpawnTest, TheFirstBonusEverTakesTheDrawAsItIs) {
    Drop(5, "");
    EXPECT_EQ(level.world.prefs().getString("lastBonus"),
              std::to_string(engine::Random(5).range(0, 6)));
}

TEST_F(BonusesSpawnTest, PlacesTheBonusOfTheDrawnTypeOnTheDrawnCellButNeverAtTheBase) {
    int placed = 0, excluded = 0;
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        testing_support::LogCapture log;
        const size_t before = shared().bonusSpawned.size();
        const Draw d = Predict(seed, "");
        // "none" equals no index, so the bonus stored by the previous seed cannot trigger the
        // repeat path, and Predict with an empty last value stays right.
        level.world.prefs().setString("lastBonus", "none");
        Drop(seed, "");
        // A refused drop adds nothing to bonusSpawned, so the list's growth tells whether a bonus
        // was made.
        const bool created = shared().bonusSpawned.size() > before;
        if (NearBase(d)) {
            ++excluded;
            EXPECT_FALSE(created);
            EXPECT_TRUE(log.contains("SpawnPos"));
        } else {
            ++placed;
            ASSERT_TRUE(created);
            engine::Object& bonus = *shared().bonusSpawned.back();
            // The drawn index is the type's own value, and the bonus sits at the middle of the
            // cell's lower edge: cell (3, 5) gives x 112, y 160.
            EXPECT_EQ(bonus.get<game::BonusesTrigger>()->type, static_cast<game::Types>(d.index));
            EXPECT_TRUE(
                bonus.transform().position().exactlyEquals({32.f * d.cx + 16, 32.f * d.cy, 0}));
        }
    }
    EXPECT_GT(excluded, 0);
    EXPECT_EQ(game::bonusStats().placed, placed);
}

TEST_F(BonusesSpawnTest, TheNextBonusSendsTheEarlierOneOffTheField) {
    // Looks for the first seed whose cell lies outside the base area, because the test needs a
    // first bonus that really appears.
    uint64_t seed = 1;
    while (NearBase(Predict(seed, "")))
        ++seed;
    Drop(seed, "");
    ASSERT_EQ(shared().bonusSpawned.size(), 1u);
    engine::Object& first = *shared().bonusSpawned.front();
    Drop(seed + 1, "");
    EXPECT_TRUE(first.transform().position().exactlyEquals({5000, 5000, 0}));
}
