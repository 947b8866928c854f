/*
 * Checks the step from a level picture to a playable field: the grids in the shared state, the
 * objects built from them, and the flags and buttons that open the level. Most tests write a
 * picture, open the level through the GameWorld fixture and then read the shared lists, whose
 * order follows the build from the bottom row up and from left to right. Broken or absent pictures
 * must still leave an empty field of full size. The last test does the same for every shipped
 * picture, with a world of its own for each level.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "engine/object/Template.h"
#include "engine/render/ui/UiButton.h"
#include "game/combat/Wall.h"
#include "game/world/Block.h"
#include "tests/support/GameWorld.h"

namespace {

using game::shared;
using testing_support::EmptyLevel;
using testing_support::GameWorld;
using testing_support::LogCapture;
using testing_support::Put;

// A level with one cell of every kind along the bottom rows, and the three spawn points.
std::vector<std::string> Sampler() {
    // Columns 0 to 7 of row 0 get one kind each, with column 2 left empty and the base's E at
    // column 7. Put takes the row before the column.
    std::vector<std::string> level = EmptyLevel();
    const std::string row0 = "#@.bTWIE";
    for (size_t j = 0; j < row0.size(); ++j)
        Put(level, 0, static_cast<int>(j), row0[j]);
    Put(level, 1, 3, 'b');
    for (int j : {0, 12, 24})
        Put(level, 25, j, 'S');
    return level;
}

class MapTest : public GameWorld {};

TEST_F(MapTest, BuildsOneObjectPerCellWithATemplateAtItsCellUnderTheField) {
    WritePicture(1, Sampler());
    // Six objects from row 0, one from row 1 and three spawn points make ten. The empty cell and
    // the base add none.
    OpenLevel(1);
    // Brick, steel, base wall, trees, water, ice on row 0; a base wall on row 1; 3 spawns.
    ASSERT_EQ(shared().allObject.size(), 10u);
    struct Expected {
        const char* name;
        engine::Vec3 position;
    };
    // A cell is 32 units wide, so column 24 of row 25 stands at 768, 800. The depth depends on the
    // kind: 40 for walls, 20 for trees, 50 for water and ice, 0 for spawn points. The entries are
    // in build order, since they are compared one by one with allObject.
    std::vector<Expected> expected{
        {"Brick Wall(Clone)", {0, 0, 40}},     {"Undestroyable Wall(Clone)", {32, 0, 40}},
        {"Base Wall(Clone)", {96, 0, 40}},     {"Trees(Clone)", {128, 0, 20}},
        {"Water(Clone)", {160, 0, 50}},        {"Ice(Clone)", {192, 0, 50}},
        {"Base Wall(Clone)", {96, 32, 40}},    {"Spawn Point(Clone)", {0, 800, 0}},
        {"Spawn Point(Clone)", {384, 800, 0}}, {"Spawn Point(Clone)", {768, 800, 0}}};
    for (size_t k = 0; k < expected.size(); ++k) {
        engine::Object* o = shared().allObject[k].get();
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(o->name(), expected[k].name);
        EXPECT_TRUE(approxEqual(o->transform().position(), expected[k].position))
            << expected[k].name;
        EXPECT_EQ(o->parent(), field);
    }
}

TEST_F(MapTest, SpawnPointsAreFreedInThePlayedGridOnlyAndListedLeftToRight) {
    WritePicture(1, Sampler());
    OpenLevel(1);
    const game::SharedState& s = shared();
    EXPECT_EQ(s.mapWidth, 26);
    EXPECT_EQ(s.mapHeight, 26);
    for (int j : {0, 12, 24}) {
        // The played grid holds 0 here so that the cell counts as free, while mapFPlayer keeps the
        // 3 that was read from the picture. Both are asked by row, then column.
        EXPECT_EQ(s.map.at(25, j), 0);
        EXPECT_EQ(s.mapFPlayer.at(25, j), 3);
    }
    ASSERT_EQ(s.spawnObjects.size(), 3u);
    EXPECT_EQ(s.spawnObjects[0]->transform().position().x, 0);
    EXPECT_EQ(s.spawnObjects[1]->transform().position().x, 384);
    EXPECT_EQ(s.spawnObjects[2]->transform().position().x, 768);
    // A code without a template builds nothing and stays in the grid.
    EXPECT_EQ(s.map.at(0, 7), 9);
}

TEST_F(MapTest, BaseWallsAreListedInBuildOrder) {
    WritePicture(1, Sampler());
    OpenLevel(1);
    // The sampler has only two base walls, one above the other at column 3; the lower one is built
    // first.
    ASSERT_EQ(shared().baseTexture.size(), 2u);
    EXPECT_EQ(shared().baseTexture[0]->transform().position().y, 0);
    EXPECT_EQ(shared().baseTexture[1]->transform().position().y, 32);
}

TEST_F(MapTest, PlacedBlocksLearnTheirCellWhenTheyFirstRun) {
    WritePicture(1, Sampler());
    OpenLevel(1);
    // The cell numbers are read only after a first step, because a block works them out when it
    // first runs.
    Step();
    // Entry 4 is the water at column 5: the empty column 2 built nothing, so entries and columns
    // are one apart from there on.
    const game::Block* water = shared().allObject[4]->get<game::Block>();
    EXPECT_EQ(water->blockX, 5);
    EXPECT_EQ(water->blockY, 0);
    const game::Block* spawn = shared().allObject[9]->get<game::Block>();
    EXPECT_EQ(spawn->blockX, 24);
    EXPECT_EQ(spawn->blockY, 25);
}

TEST_F(MapTest, OpensTheLevelAndFreesTheButtonsAtOnceAndAfterOneSecond) {
    WritePicture(1, Sampler());
    // All three flags start at the opposite of what an opened level should have, so each check
    // below shows a real change.
    shared().gameOverState = true;
    shared().RandomPermission = false;
    shared().timeStop = true;
    engine::UiButton *pause = nullptr, *menu = nullptr;
    // The buttons are made and linked in this callback because the menu button must already be
    // free when OpenLevel returns.
    OpenLevel(1, "1", [&](engine::World& w) {
        pause = &w.create("Pause").add<engine::UiButton>();
        menu = &w.create("Menu").add<engine::UiButton>();
        pause->interactable = menu->interactable = false;
        game::Map* map = w.find("Map")->get<game::Map>();
        map->Pause = engine::refOf(pause);
        map->Menu = engine::refOf(menu);
    });
    EXPECT_FALSE(shared().gameOverState);
    EXPECT_TRUE(menu->interactable);
    EXPECT_FALSE(pause->interactable);
    world.time().setTimeScale(0);  // game time stands still
    // Two seconds pass with the time scale at 0 and must not count toward the one-second wait.
    RunSeconds(2);
    EXPECT_FALSE(pause->interactable);
    world.time().setTimeScale(1);
    // 0.96 s stops just short of the second, and the next 0.06 s brings the total to 1.02 s, just
    // past it.
    RunSeconds(0.96);
    EXPECT_FALSE(pause->interactable);
    RunSeconds(0.06);
    EXPECT_TRUE(pause->interactable);
    EXPECT_TRUE(shared().RandomPermission);
    EXPECT_FALSE(shared().timeStop);
}

TEST_F(MapTest, ABrokenPictureGivesAnEmptyFieldAndNamesThePicture) {
    WritePicture(40, {"#.", ".#"});  // world "2", level 5: not a level's size
    for (int level : {5, 6}) {       // level 6: no picture at all
        SCOPED_TRACE(level);
        LogCapture log;
        OpenLevel(level, "2");
        EXPECT_TRUE(log.contains("Levels/" + std::to_string(35 + level)));
        // A new grid of 26 by 26 holds zeros, so the fallback has the full size and no cell to
        // build.
        EXPECT_EQ(shared().map, game::Grid(26, 26));
        EXPECT_EQ(shared().mapFPlayer, game::Grid(26, 26));
        EXPECT_TRUE(shared().allObject.empty());
    }
}

TEST_F(MapTest, TheLevelPictureIsReadOnceForBothGrids) {
    LogCapture log;
    OpenLevel(6, "2");  // no picture: each read of it says so twice (the file, the loader)
    // One read gives two lines, so a separate read for each grid would give four.
    EXPECT_EQ(std::count_if(
                  log.lines.begin(), log.lines.end(),
                  [](const std::string& l) { return l.find("Levels/41") != std::string::npos; }),
              2);
}

TEST_F(MapTest, AfterTheLastLevelOfTheLastWorldNothingIsBuilt) {
    // World 5 adds 140, and 140 + 36 = 176 is one past the last of the 5 x 35 = 175 pictures.
    OpenLevel(36, "5");  // picture 176 does not exist
    EXPECT_TRUE(shared().allObject.empty());
    EXPECT_EQ(shared().mapWidth, 26);
}

// Every level of every world, as the game ships them: the grid is the picture with its
// spawn cells freed, three spawn points and the eight base walls come out in build order.
TEST(ShippedLevels, EveryLevelBuildsFromItsPicture) {
    // The pictures are a build product. Without them the test is skipped, so a tree where they
    // were not made does not fail.
    if (!std::filesystem::exists(std::filesystem::path(BRICKFIRE_ASSET_DIR) / "Levels/1.png"))
        GTEST_SKIP() << "the level pictures are not built";
    // Declared before resources, which keeps a pointer to it, so that it is destroyed after them.
    const engine::PngDecoder pictures;
    engine::Resources resources(BRICKFIRE_ASSET_DIR, &pictures);
    for (int w = 1; w <= 5; ++w)
        for (int level = 1; level <= 35; ++level) {
            SCOPED_TRACE("world " + std::to_string(w) + " level " + std::to_string(level));
            // Each level starts from fresh shared state. Lists left from the level before would
            // spoil the counts below.
            game::ResetSharedState();
            engine::World world({nullptr, &resources});
            game::shared().currWorld = std::to_string(w);
            game::shared().currLevel = level;
            world.scenes().add(2, {"level", [](engine::World& wd) {
                                       engine::Object& o = wd.create("Map");
                                       auto& loader = o.add<game::Loader>();
                                       // The blocks are in place before the Map is added and
                                       // linked, so the map finds a complete loader when it
                                       // starts.
                                       loader.blocks = game::LevelBlocks();
                                       o.add<game::Map>().loader = engine::refOf(&loader);
                                   }});
            world.loadSceneNow(2);
            const game::SharedState& s = game::shared();
            // A copy of the grid as read from the picture. Setting its spawn cells to 0 must give
            // exactly the played grid, which proves that nothing else was changed.
            game::Grid expected = s.mapFPlayer;
            int spawns = 0;
            for (int i = 0; i < 26; ++i)
                for (int j = 0; j < 26; ++j)
                    if (expected.at(i, j) == 3) {
                        expected.set(i, j, 0);
                        ++spawns;
                    }
            ASSERT_EQ(spawns, 3);
            EXPECT_EQ(s.map, expected);
            ASSERT_EQ(s.spawnObjects.size(), 3u);
            EXPECT_LT(s.spawnObjects[0]->transform().position().x,
                      s.spawnObjects[1]->transform().position().x);
            ASSERT_EQ(s.baseTexture.size(), 8u);
            for (size_t k = 1; k < s.baseTexture.size(); ++k) {
                engine::Vec3 a = s.baseTexture[k - 1]->transform().position(),
                             b = s.baseTexture[k]->transform().position();
                // Build order again: a wall is either in a higher row than the one before it, or
                // further right in the same row.
                EXPECT_TRUE(a.y < b.y || (a.y == b.y && a.x < b.x));
            }
            // Column 12 of row 0 belongs to the base in every level, and its code stays in the
            // grid although it builds nothing.
            EXPECT_EQ(s.mapFPlayer.at(0, 12), 9);
        }
    // This test has no fixture to tidy up after it, so it clears the last level's state itself.
    game::ResetSharedState();
}

}  // namespace
