// The player's level files: a name is never a path, files are replaced whole, and nothing
// but the shelf's own regular files is read.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/input/Input.h"
#include "game/editor/LevelShelf.h"
#include "tests/support/TempDir.h"

namespace {

using game::LevelShelf;
using Part = game::LevelShelf::Part;

TEST(LevelShelf, ANameIsNeverAPath) {
    struct Case {
        const char* name;
        bool good;
    };
    // A name becomes part of a file's path, so separators, dots, colons and tabs are refused, as
    // are an empty name, a leading space and bytes that are not UTF-8. Cyrillic and Chinese
    // letters pass. The last two cases mark the limit: 24 characters are good, 25 are not.
    for (const Case& c :
         {Case{"My level", true}, Case{"Крепость-2", true}, Case{"城堡_1", true}, Case{"", false},
          Case{" lead", false}, Case{"..", false}, Case{"../prefs", false}, Case{"a/b", false},
          Case{"a\\b", false}, Case{"c:", false}, Case{"dot.txt", false}, Case{"tab\there", false},
          Case{"\xff\xfe", false}, Case{"abcdefghijklmnopqrstuvwx", true},
          Case{"abcdefghijklmnopqrstuvwxy", false}})
        EXPECT_EQ(LevelShelf::IsName(c.name), c.good) << '"' << c.name << '"';
}

TEST(LevelShelf, MakesNamesOfFileNamesAndTyping) {
    EXPECT_EQ(LevelShelf::NameFrom("/home/x/Downloads/Fortress.txt"), "Fortress");
    // Only what follows the last slash or backslash counts. The .txt goes, and the dot left inside
    // becomes an underscore.
    EXPECT_EQ(LevelShelf::NameFrom("C:\\levels\\a.b c.txt"), "a_b c");
    // Without its .txt the name is two dots, and each turns into an underscore.
    EXPECT_EQ(LevelShelf::NameFrom("...txt"), "__");
    // Nothing follows the last slash, so the fallback name is given.
    EXPECT_EQ(LevelShelf::NameFrom("/tmp/levels/"), "Level");
    EXPECT_EQ(LevelShelf::Typed("Fort", "ress/1"), "Fortress1") << "a '/' is not typed";
    const std::string erase(1, engine::kErase);
    // The last letter takes two bytes in UTF-8, and removing just one would leave a broken name.
    EXPECT_EQ(LevelShelf::Typed("Лёд", erase), "Лё") << "a whole character goes";
    // Erasing from an empty name does nothing, and the space is dropped because a name cannot
    // begin with one.
    EXPECT_EQ(LevelShelf::Typed("", erase + " a"), "a");
    // The name is already 24 characters long, so more typing changes nothing.
    EXPECT_EQ(LevelShelf::Typed(std::string(24, 'x'), "y"), std::string(24, 'x'));
}

TEST(LevelShelf, KeepsSlotsAndSharedLevelsInTheirFolders) {
    testing_support::TempDir dir;
    LevelShelf shelf(dir.path().string());
    std::string problem;
    ASSERT_TRUE(shelf.write(Part::Slots, "Fort", "first", problem)) << problem;
    ASSERT_TRUE(shelf.write(Part::Slots, "Fort", "second", problem)) << problem;
    ASSERT_TRUE(shelf.write(Part::Shared, "Gift", "shared", problem)) << problem;
    // Taken as a path from the levels folder, this name would lead to escape.txt in the shelf's
    // root, where the next check looks.
    EXPECT_FALSE(shelf.write(Part::Slots, "../escape", "x", problem));
    EXPECT_FALSE(std::filesystem::exists(dir / "escape.txt"));
    EXPECT_EQ(shelf.read(Part::Slots, "Fort", problem).value_or(""), "second");
    EXPECT_EQ(shelf.names(Part::Slots), std::vector<std::string>{"Fort"});
    EXPECT_EQ(shelf.names(Part::Shared), std::vector<std::string>{"Gift"});
    EXPECT_TRUE(std::filesystem::exists(dir / "shared" / "Gift.txt"));
    // What is not a level file of the shelf's is never listed or read.
    std::ofstream(dir / "levels" / "notes.md") << "x";
    std::ofstream(dir / "secret") << "x";
    // The link has a good name and ending and points to a file that exists, so being a link is the
    // one reason left to refuse it.
    std::filesystem::create_symlink(dir / "secret", dir / "levels" / "Link.txt");
    EXPECT_EQ(shelf.names(Part::Slots), std::vector<std::string>{"Fort"});
    EXPECT_FALSE(shelf.read(Part::Slots, "Link", problem));
    EXPECT_FALSE(shelf.has(Part::Slots, "Link"));
}

TEST(LevelShelf, InMemoryCarriesItsFilesToAnotherShelf) {
    LevelShelf shelf;
    std::string problem;
    ASSERT_TRUE(shelf.write(Part::Slots, "A", "a", problem));
    ASSERT_TRUE(shelf.write(Part::Shared, "B", "b", problem));
    LevelShelf copy;
    copy.stock(shelf.files());
    // The first path does not hold a valid name and the second names a folder the shelf does not
    // have. Both are passed over, and what was stocked before stays.
    copy.stock({{"levels/../x.txt", "bad"}, {"other/C.txt", "bad"}});
    EXPECT_EQ(copy.files(), shelf.files());
    // A shelf on disk takes nothing from a replay.
    testing_support::TempDir dir;
    LevelShelf onDisk(dir.path().string());
    onDisk.stock(shelf.files());
    EXPECT_TRUE(onDisk.names(Part::Slots).empty());
}

}  // namespace
