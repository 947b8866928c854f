// Reading the enemy line-ups of the 35 levels.
#include <gtest/gtest.h>

#include "game/enemies/Lineups.h"
#include "tests/support/WorldHelpers.h"

using game::Lineups;

TEST(LineupsTest, ReadsLinesSkippingCommentsAndBlanks) {
    // The third line holds 20 digits and ends in a carriage return that must not count as a digit.
    // Indexes 0 to 3 are kind 1, index 4 is the first 2.
    std::string text = "# kinds in release order\n\n11112222333344441234\r\n";
    for (int i = 1; i < 35; ++i)
        text += "44444444444444444444\n";
    auto lineups = Lineups::Parse(text);
    ASSERT_EQ(lineups.size(), 35u);
    EXPECT_EQ(lineups[0][0], 1);
    EXPECT_EQ(lineups[0][4], 2);
    EXPECT_EQ(lineups[0][19], 4);
    EXPECT_EQ(lineups[34][0], 4);
}

TEST(LineupsTest, ABrokenOrMissingLevelGetsBasicTanksWithALogLine) {
    testing_support::LogCapture log;
    // Three lines stand for levels 1 to 3, and the other 32 levels are missing. The log's "3 of
    // 35" counts lines found, the two broken ones included.
    auto lineups =
        Lineups::Parse("1111222233334444123\n11115111111111111111\n44444444444444444444\n");
    ASSERT_EQ(lineups.size(), 35u);
    EXPECT_EQ(lineups[0], Lineups::Basic());  // 19 digits
    EXPECT_EQ(lineups[1], Lineups::Basic());  // a 5
    EXPECT_EQ(lineups[2][0], 4);
    EXPECT_EQ(lineups[34], Lineups::Basic());
    EXPECT_TRUE(log.contains("line 1"));
    EXPECT_TRUE(log.contains("3 of 35"));
}
