/*
 * Writes level sources to the temporary folder and checks each by its path, as a single file
 * outside the built assets.
 */
#include "tools/content/ContentCheck.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/LevelFixtures.h"

using namespace tools;
using level_fixtures::join;  // the problems, one a line
using level_fixtures::put;

namespace {}  // namespace

TEST(ContentCheck, ChecksSingleLevelSourcesWhileTheyAreDesigned) {
    const std::string good = testing::TempDir() + "/brickfire_good_level.txt";
    const std::string walled = testing::TempDir() + "/brickfire_walled_level.txt";
    auto rows = level_fixtures::designedField();
    { std::ofstream(good) << level_fixtures::join(rows); }
    // A full row of steel, edge to edge, cuts the spawns at the top off from the base.
    for (int column = 0; column < 26; ++column)
        put(rows, column, 10, '@');
    { std::ofstream(walled) << level_fixtures::join(rows); }
    // The streams above are temporaries that close at the end of their statements, so the text is
    // on disk by now.
    EXPECT_EQ(join(ContentCheck::checkLevelFile(good)), "");
    std::string problems = join(ContentCheck::checkLevelFile(walled));
    EXPECT_EQ(problems.rfind(walled + ": no way", 0), 0u) << problems;
    EXPECT_NE(join(ContentCheck::checkLevelFile(testing::TempDir() + "/brickfire_no_level.txt"))
                  .find("cannot be read"),
              std::string::npos);
}
