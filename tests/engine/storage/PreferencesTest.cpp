#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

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

TEST_F(PreferencesFile, ACorruptFileIsKeptAsideAndTheStoreStartsEmpty) {
    write("brickfire-preferences 1\ni HiScore 12x\n");
    testing_support::LogCapture log;
    Preferences p(path);
    EXPECT_EQ(p.size(), 0u);
    EXPECT_TRUE(log.contains("cannot be read"));
    int copies = 0;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.path().filename().string().starts_with("preferences.corrupt-")) ++copies;
    EXPECT_EQ(copies, 1);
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
