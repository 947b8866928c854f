#include "tools/content/ContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/LevelFixtures.h"

using namespace tools;
using level_fixtures::openField;
using level_fixtures::put;

namespace {

std::string all(const std::vector<std::string>& problems) {
    std::string text;
    for (const auto& p : problems)
        text += p + "\n";
    return text;
}

}  // namespace

TEST(ContentCheck, ChecksSingleLevelSourcesWhileTheyAreDesigned) {
    const std::string good = testing::TempDir() + "/brickfire_good_level.txt";
    const std::string walled = testing::TempDir() + "/brickfire_walled_level.txt";
    auto rows = openField();
    { std::ofstream(good) << level_fixtures::join(rows); }
    for (int column = 0; column < 26; ++column)
        put(rows, column, 10, '@');
    { std::ofstream(walled) << level_fixtures::join(rows); }
    EXPECT_EQ(all(ContentCheck::checkLevelFile(good)), "");
    std::string problems = all(ContentCheck::checkLevelFile(walled));
    EXPECT_EQ(problems.rfind(walled + ": no way", 0), 0u) << problems;
    EXPECT_NE(all(ContentCheck::checkLevelFile(testing::TempDir() + "/brickfire_no_level.txt"))
                  .find("cannot be read"),
              std::string::npos);
}
