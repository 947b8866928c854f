/*
 * Checks how a level picture is found and turned into a grid of codes, and how codes lead to the
 * templates that are built. The world and level give a picture name, the picture's pixels are
 * matched by colour against the loader's block list, and each match gives a code, with 0 for no
 * match. Tests on the fixture write small pictures or make up their own block lists, and set the
 * world in the shared state before asking for a map. A picture that cannot be used gives an empty
 * grid and a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include "engine/object/Template.h"
#include "game/world/Loader.h"

#include "tests/support/GameWorld.h"
#include "tests/support/PngBytes.h"

namespace {

using game::Loader;
using testing_support::GameWorld;
using testing_support::LogCapture;

class LoaderTest : public GameWorld {
protected:
    // Fills the block list directly on a new object in the fixture's world. The world owns the
    // loader, so the reference holds as long as that object does.
    Loader& MakeLoader(std::vector<game::BlockEntry> blocks) {
        Loader& l = world.create("Loader").add<Loader>();
        l.blocks = std::move(blocks);
        return l;
    }
};

TEST(LoaderPictures, TheWorldOffsetPicksThePicture) {
    struct Case {
        int levelId;
        std::optional<std::string> world;
        const char* picture;
    };
    // Worlds 2 to 5 add 35 for each world before them: world 3, level 3 is 70 + 3 = 73. No world,
    // 0, 1 and the unknown 9 add nothing. The level number is not limited, so 999 in world 2 gives
    // 1034.
    for (const Case& c : std::vector<Case>{{7, std::nullopt, "Levels/7"},
                                           {7, "0", "Levels/7"},
                                           {1, "1", "Levels/1"},
                                           {3, "3", "Levels/73"},
                                           {1, "4", "Levels/106"},
                                           {35, "5", "Levels/175"},
                                           {999, "2", "Levels/1034"},
                                           {1000, "5", "Levels/1140"},
                                           {12, "9", "Levels/12"}})
        EXPECT_EQ(Loader::PictureName(c.levelId, c.world), c.picture)
            << c.levelId << " " << c.world.value_or("null");
}

TEST_F(LoaderTest, ReadsTheGridFromTheBottomRowUpAndTheLeftColumnOn) {
    WritePicture(36, {"S..", "...", "#.@"});  // a 3 x 3 picture of world "2", level 1
    game::shared().currWorld = "2";
    Loader& loader = MakeLoader(game::LevelBlocks());
    game::Grid grid = loader.GetLevelMap(1);
    ASSERT_EQ(grid.rows(), 3);
    ASSERT_EQ(grid.columns(), 3);
    // The picture's last line becomes row 0: brick 1, nothing 0, steel 2. The spawn colour at the
    // top left ends up as 3 in the last row.
    EXPECT_EQ(grid.toRows(), (std::vector<std::vector<int>>{{1, 0, 2}, {0, 0, 0}, {3, 0, 0}}));
}

TEST_F(LoaderTest, MatchesColoursExactlyIgnoringThePixelsAlpha) {
    Loader& loader = MakeLoader(game::LevelBlocks());
    // The pixel's alpha of 0 makes no difference; red, green and blue alone decide.
    EXPECT_EQ(loader.ConvertColorIdToMapId({255, 0, 255, 0}), 3);  // transparent spawn colour
    EXPECT_EQ(loader.ConvertColorIdToMapId({255, 216, 0, 255}),
              9);  // the base: read, but builds nothing
    EXPECT_EQ(loader.ConvertColorIdToMapId({156, 74, 1, 255}), 0);  // one step off brick
    EXPECT_EQ(loader.ConvertColorIdToMapId({0, 0, 0, 255}), 0);
    // The base has a code but no template, and 4 is in no entry. Both give null, so a caller has
    // to check before building.
    EXPECT_EQ(loader.GetSpawnableObjectByMapId(9), nullptr);
    EXPECT_EQ(loader.GetSpawnableObjectByMapId(4), nullptr);
}

TEST_F(LoaderTest, TheEarlierBlockWinsForAColourOrACode) {
    engine::Template first("First", nullptr), second("Second", nullptr);
    engine::Color32 red{200, 0, 0, 255};
    // Red is listed under codes 4 and 5, and code 4 under both templates, so each lookup has two
    // candidates and must take the one listed first.
    Loader& loader =
        MakeLoader({{&first, 4, red, 0}, {&second, 5, red, 0}, {&second, 4, {1, 2, 3, 255}, 0}});
    EXPECT_EQ(loader.ConvertColorIdToMapId(red), 4);
    EXPECT_EQ(loader.GetSpawnableObjectByMapId(4), &first);
}

TEST_F(LoaderTest, ABlockWhoseColourIsNotOpaqueNeverMatches) {
    engine::Template t("T", nullptr);
    // Even an identical pixel finds nothing. Alpha is ignored in the pixel but not in the entry,
    // so an entry needs alpha 255 to be found.
    Loader& loader = MakeLoader({{&t, 4, {10, 20, 30, 128}, 0}});
    EXPECT_EQ(loader.ConvertColorIdToMapId({10, 20, 30, 128}), 0);
}

TEST_F(LoaderTest, AMissingPictureGivesAnEmptyGridAndNamesThePicture) {
    LogCapture log;
    game::shared().currWorld = "3";
    game::Grid grid = MakeLoader(game::LevelBlocks()).GetLevelMap(5);
    EXPECT_TRUE(grid.empty());
    // World 3, level 5 is picture 70 + 5.
    EXPECT_TRUE(log.contains("Levels/75"));
}

// The size is read from the picture's header: a huge picture is refused without decoding
// it (this one holds almost no data, so decoding it would fail with another message).
TEST_F(LoaderTest, APictureLargerThanALevelIsRefusedFromItsHeader) {
    std::filesystem::create_directories(dir / "Levels");
    const testing_support::Bytes huge = testing_support::PngClaimingSize(20000, 20000);
    // Binary mode keeps the bytes as they are on every platform. The stream is a temporary, so the
    // file is written out and closed at the end of this statement, before the loader opens it.
    std::ofstream(dir / "Levels/3.png", std::ios::binary)
        .write(reinterpret_cast<const char*>(huge.data()), static_cast<long>(huge.size()));
    LogCapture log;
    EXPECT_TRUE(MakeLoader(game::LevelBlocks()).GetLevelMap(3).empty());
    EXPECT_TRUE(log.contains("\"Levels/3\" is 20000 x 20000, larger than the 26 x 26"));
}

TEST_F(LoaderTest, EveryCellTemplateCarriesTheBlockItIsListedWith) {
    for (const game::BlockEntry& entry : game::LevelBlocks()) {
        // Some codes, such as the base's, are listed without a template, so there is nothing to
        // copy.
        if (!entry.object) continue;
        engine::Object& copy = world.instantiate(*entry.object);
        // The same values stand in the list and in the template's own Block. They have to be
        // changed together, or a built cell would report another code or offset than the one it
        // was built from.
        const game::Block* block = copy.get<game::Block>();
        ASSERT_NE(block, nullptr) << entry.object->name;
        EXPECT_EQ(block->mapId, entry.mapId);
        EXPECT_EQ(block->colorId, entry.colorId);
        EXPECT_EQ(block->xOffset, entry.xOffset);
    }
}

}  // namespace
