#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "engine/storage/Preferences.h"
#include "tests/support/TempDir.h"
#include "tests/support/WorldHelpers.h"

using engine::Preferences;
namespace fs = std::filesystem;

namespace {
class PreferencesFile : public ::testing::Test {
protected:
    void SetUp() override {
        dir = temp.path();
        path = (dir / "preferences").string();
    }
    void write(const std::string& text) { std::ofstream(path) << text; }
    int copiesKept() const {
        int copies = 0;
        for (const auto& e : fs::directory_iterator(dir))
            if (e.path().filename().string().starts_with("preferences.corrupt-")) ++copies;
        return copies;
    }
    testing_support::TempDir temp;
    fs::path dir;
    std::string path;
};
}  // namespace

TEST_F(PreferencesFile, AbsentKeysReadAsZeroAndEmpty) {
    Preferences p(path);
    EXPECT_EQ(p.getInt("HiScore"), 0);
    EXPECT_EQ(p.getString("Sound"), "");
    EXPECT_FALSE(p.hasKey("Accepted"));
    p.setInt("Accepted", 0);
    EXPECT_TRUE(p.hasKey("Accepted"));
}

TEST_F(PreferencesFile, ValuesSurviveARestart) {
    {
        Preferences p(path);
        p.setInt("HiScore", 20001);
        p.setString("Sound", "01");
        p.setString("odd key", "two words\nand a %");
        p.setString("empty", "");
        p.setInt("123", 1);
        p.setInt("HiScore", 30000);  // a write replaces the earlier value
    }
    Preferences again(path);
    EXPECT_EQ(again.getInt("HiScore"), 30000);
    EXPECT_EQ(again.getString("Sound"), "01");
    EXPECT_EQ(again.getString("odd key"), "two words\nand a %");
    EXPECT_TRUE(again.hasKey("empty"));
    EXPECT_EQ(again.getInt("123"), 1);
    EXPECT_FALSE(fs::exists(path + ".tmp"));
}

std::string FileText(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The browser build copies the file to the browser's storage when told it is stored: the
// new values must be in the file by then, and a store that writes nothing tells nothing.
TEST_F(PreferencesFile, TheStoredHookHearsOfEveryWriteOnceItIsInTheFile) {
    Preferences p(path);
    std::vector<std::string> seen;
    p.onStored([&] { seen.push_back(FileText(path)); });
    p.setInt("HiScore", 20001);
    p.setString("Sound", "01");
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].find("HiScore 20001"), std::string::npos) << seen[0];
    EXPECT_NE(seen[1].find("Sound"), std::string::npos) << seen[1];
    EXPECT_TRUE(p.save());  // nothing new to store
    EXPECT_EQ(seen.size(), 2u);

    fs::create_directory(dir / "folder");
    Preferences refused((dir / "folder").string());
    int told = 0;
    refused.onStored([&] { ++told; });
    refused.setInt("HiScore", 1);
    EXPECT_EQ(told, 0);
}

TEST_F(PreferencesFile, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    const std::string damaged = "brickfire-preferences 1\ni HiScore 12x\n";
    write(damaged);
    testing_support::LogCapture log;
    Preferences p(path);
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(log.contains("was kept as"));
    ASSERT_EQ(copiesKept(), 1);
    for (const auto& e : fs::directory_iterator(dir)) {
        if (e.path().filename().string().starts_with("preferences.corrupt-")) {
            EXPECT_EQ(FileText(e.path()), damaged);
        }
    }
    p.setInt("HiScore", 5);
    EXPECT_EQ(Preferences(path).getInt("HiScore"), 5);
}

TEST_F(PreferencesFile, BrokenFilesOfEveryKindAreRefused) {
    for (const char* text :
         {"", "garbage", "brickfire-preferences 2\n", "brickfire-preferences 1\nx k v\n",
          "brickfire-preferences 1\ni k 99999999999\n", "brickfire-preferences 1\ns k a b\n",
          "brickfire-preferences 1\ns k %4\n"}) {
        write(text);
        Preferences p(path);
        EXPECT_EQ(p.size(), 0u) << text;
    }
}

TEST(PreferencesMemory, AStoreWithoutAFileKeepsValues) {
    Preferences p;
    p.setString("lastBonus", "3");
    EXPECT_EQ(p.getString("lastBonus"), "3");
    EXPECT_EQ(p.getInt("lastBonus"), 0);  // a text read as an int
    EXPECT_TRUE(p.save());
}

// Whatever stands where the file should be: the store must neither fail, nor block, nor
// put a file of its own in its place.
// A reader that keeps what it made of a value (the joystick's set of arrows) asks again
// only when the stamp moved: every write moves it, a read does not, and a store loaded
// from a file or made anew never shares the stamp of another.
TEST_F(PreferencesFile, TheStampMovesWithEveryWriteAndNoTwoStoresShareOne) {
    Preferences prefs(path);
    const uint64_t fresh = prefs.version();
    EXPECT_EQ(prefs.getString("Buttons"), "");
    EXPECT_EQ(prefs.version(), fresh);
    prefs.setString("Buttons", "01");
    const uint64_t afterText = prefs.version();
    EXPECT_NE(afterText, fresh);
    prefs.setInt("Accepted", 1);
    EXPECT_NE(prefs.version(), afterText);

    Preferences reloaded(path);  // the same values, read from the file
    Preferences inMemory;
    EXPECT_NE(reloaded.version(), prefs.version());
    EXPECT_NE(inMemory.version(), reloaded.version());
    EXPECT_EQ(reloaded.getString("Buttons"), "01");
}

TEST_F(PreferencesFile, AnythingButARegularFileIsLeftAloneAndValuesStayInMemory) {
    const std::string good = "brickfire-preferences 1\ni HiScore 30000\n";
    struct Case {
        const char* what;
        std::function<std::string(const fs::path& dir)> make;  // gives the path to use
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"a folder",
         [](const fs::path& d) {
             fs::create_directory(d / "p");
             return (d / "p").string();
         },
         "is a folder"},
        {"the root folder", [](const fs::path&) { return std::string("/"); }, "is a folder"},
        {"a FIFO",
         [](const fs::path& d) {
             ::mkfifo((d / "p").c_str(), 0600);
             return (d / "p").string();
         },
         "is a pipe"},
        {"a link to a good file",
         [&](const fs::path& d) {
             std::ofstream(d / "real") << good;
             fs::create_symlink(d / "real", d / "p");
             return (d / "p").string();
         },
         "is a symbolic link"},
        {"a link to a device",
         [](const fs::path& d) {
             fs::create_symlink("/dev/null", d / "p");
             return (d / "p").string();
         },
         "is a symbolic link"},
        {"a file past the limit",
         [&](const fs::path& d) {
             std::ofstream(d / "p") << good << std::string(Preferences::kMaxFileBytes, '#');
             return (d / "p").string();
         },
         "is over 1 MiB"},
        {"memory that cannot be read",
         [](const fs::path&) { return std::string("/proc/self/mem"); }, "/proc/self/mem"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testing_support::TempDir where;
        const std::string at = c.make(where.path());
        const fs::file_type before = fs::symlink_status(at).type();
        const auto sizeBefore = before == fs::file_type::regular ? fs::file_size(at) : 0;
        testing_support::LogCapture log;
        Preferences p(at);
        EXPECT_TRUE(log.contains(c.logged));
        EXPECT_TRUE(log.contains("left as it is"));
        EXPECT_FALSE(p.writesToFile());
        p.setInt("HiScore", 5);
        p.setString("Sound", "00");
        EXPECT_EQ(p.getInt("HiScore"), 5);
        EXPECT_FALSE(p.save());
        EXPECT_EQ(log.lines.size(), 1u);  // said once, at the start
        EXPECT_EQ(fs::symlink_status(at).type(), before);
        if (before == fs::file_type::regular) {
            EXPECT_EQ(fs::file_size(at), sizeBefore);
        }
        if (fs::exists(where / "real")) {
            EXPECT_EQ(FileText(where / "real"), good);
        }
        EXPECT_FALSE(fs::exists(at + ".tmp"));
    }
}

// A file that is there but cannot be read is not damaged: nothing is kept aside, nothing
// claims so, and the user's file is never replaced. (Permissions do not stop a test run as
// root, so the failing read is handed in.)
TEST_F(PreferencesFile, AFileThatCannotBeReadIsNeverTakenForDamagedNorReplaced) {
    const std::string good = "brickfire-preferences 1\ni HiScore 30000\n";
    write(good);
    testing_support::LogCapture log;
    Preferences p(path, [](const std::string&) {
        return engine::FileContents{engine::FileStatus::Unreadable, {}, "Permission denied"};
    });
    EXPECT_TRUE(log.contains("Permission denied"));
    EXPECT_FALSE(log.contains("kept as"));
    p.setInt("HiScore", 5);
    EXPECT_EQ(copiesKept(), 0);
    EXPECT_EQ(FileText(path), good);
}

TEST_F(PreferencesFile, ADamagedFileWhoseCopyCannotBeMadeIsLeftAlone) {
    // The folder the copy would go to is gone by the time the copy is made.
    const std::string gone = (dir / "gone" / "preferences").string();
    testing_support::LogCapture log;
    Preferences p(gone, [](const std::string&) {
        return engine::FileContents{engine::FileStatus::Read, "garbage", {}};
    });
    EXPECT_TRUE(log.contains("no copy of it could be kept"));
    EXPECT_FALSE(log.contains("was kept as"));
    p.setInt("HiScore", 5);
    EXPECT_FALSE(fs::exists(dir / "gone"));
}
