/*
 * Feeds line-up texts to the parser: 35 lines of 20 digits are accepted, and a wrong count, length
 * or character is refused with a message.
 */
#include "tools/content/Lineups.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

std::string lines(int count, const std::string& line = "11112222333344441234") {
    std::string text = "# a comment\n";
    for (int i = 0; i < count; ++i)
        text += line + "\n";
    return text;
}

}  // namespace

TEST(Lineups, ReadsThirtyFiveLinesOfTwentyKinds) {
    std::string problem;
    auto lineups = Lineups::parse(lines(35), problem);
    ASSERT_TRUE(lineups) << problem;
    ASSERT_EQ(lineups->size(), 35u);
    EXPECT_EQ((*lineups)[0][0], 1);
    EXPECT_EQ((*lineups)[34][19], 4);
}

TEST(Lineups, RefusesBadFiles) {
    struct Case {
        std::string text, expected;
    };
    // The last text is wrong at both ends, '0' and 'x'; the error must name the first, column 1.
    for (const Case& c : {Case{lines(34), "34 line-ups"}, Case{lines(36), "36 line-ups"},
                          Case{lines(35, "1111222233334444123"), "line 2: 19 characters"},
                          Case{lines(35, "11112222333344441235"), "'5' is not an enemy kind"},
                          Case{lines(35, "0111222233334444123x"), "column 1"}}) {
        std::string problem;
        EXPECT_FALSE(Lineups::parse(c.text, problem));
        EXPECT_NE(problem.find(c.expected), std::string::npos) << problem;
    }
}
