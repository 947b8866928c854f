// The build's check of the string tables: it passes the game's own tables and fails a broken
// one, naming the file, the line and the key.

#include "tools/content/StringTableCheck.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "game/localisation/TextKeys.h"
#include "tests/support/TempDir.h"

namespace {

using tools::StringTableCheck;

// A table with every key the game uses, but for `leftOut`, and `extra` lines before its end.
std::string Table(std::string_view leftOut = "", const std::string& extra = "") {
    std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<strings>\n";
    for (const auto& key : game::text::kTextKeys)
        if (key.key != leftOut)
            xml += "  <string name=\"" + std::string(key.key) + "\">x</string>\n";
    return xml + extra + "</strings>\n";
}

std::string Joined(const std::vector<engine::SourceError>& problems) {
    std::string text;
    for (const auto& p : problems)
        text += p.text() + "\n";
    return text;
}

TEST(StringTableCheck, TheGamesTablesPass) {
    int tables = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(BRICKFIRE_SOURCE_DIR "/assets/localisation")) {
        auto problems = StringTableCheck::checkFile(entry.path().string());
        EXPECT_TRUE(problems.empty()) << Joined(problems);
        ++tables;
    }
    EXPECT_EQ(tables, 10);
}

// The line of `key` in Table(): the entries start on line 3.
int LineOf(std::string_view key) {
    int line = 3;
    for (const auto& k : game::text::kTextKeys) {
        if (k.key == key) return line;
        ++line;
    }
    return 0;
}

TEST(StringTableCheck, EachFaultIsNamedWithItsFileLineAndKey) {
    const int last =
        static_cast<int>(std::size(game::text::kTextKeys)) + 2;  // line of the last entry
    struct Case {
        const char* name;
        std::string table;
        std::string problem;
    };
    const Case cases[] = {
        {"a missing key", Table("Resume"), "t.xml:2: key \"Resume\" is missing"},
        {"a repeated key", Table("", "  <string name=\"Yes\">Oui</string>\n"),
         "t.xml:" + std::to_string(last + 1) + ": key \"Yes\" is repeated (first on line " +
             std::to_string(LineOf("Yes")) + ")"},
        {"an entry without name", Table("", "  <string>Oui</string>\n"),
         "t.xml:" + std::to_string(last + 1) + ": element <string> has no \"name\""},
        {"not well-formed", Table("", "  <string name=\"Oops\">x</strin>\n"),
         "t.xml:" + std::to_string(last + 1) + ": not well-formed XML"},
    };
    for (const Case& c : cases) {
        auto problems = StringTableCheck::check("t.xml", c.table);
        ASSERT_EQ(problems.size(), 1u) << c.name << "\n" << Joined(problems);
        EXPECT_EQ(problems[0].text().substr(0, c.problem.size()), c.problem) << c.name;
    }
}

// As the build runs it: the program fails, and says where and what.
TEST(StringTableCheck, TheBuildStepFailsOnATableThatLacksAKey) {
    testing_support::TempDir dir;
    std::string good = (dir / "English.xml").string(), bad = (dir / "German.xml").string();
    std::ofstream(good) << Table();
    std::ofstream(bad) << Table("Pause");
    std::string command = std::string(BRICKFIRE_STRINGCHECK) + " " + good + " " + bad + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    int status = pclose(pipe);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find(bad + ":2: key \"Pause\" is missing"), std::string::npos) << output;
    EXPECT_EQ(output.find(good), std::string::npos) << output;
}

}  // namespace
