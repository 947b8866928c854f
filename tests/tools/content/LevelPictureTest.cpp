/*
 * Turns a level grid into a picture with one pixel a cell and back again, and refuses a picture
 * with a foreign colour.
 */
#include "tools/content/LevelPicture.h"

#include <gtest/gtest.h>

#include "tests/support/LevelFixtures.h"

using namespace tools;
using level_fixtures::openField;

TEST(LevelPicture, PictureKeepsTheTopRowOnTopAndRoundTrips) {
    auto rows = openField();
    // String 0 is the top line and pixel y = 0 the top row, so this brick shows up at (5, 0).
    rows[0][5] = '#';
    auto grid = level_fixtures::grid(rows);
    Raster picture = LevelPicture::toPicture(grid);
    EXPECT_EQ(picture.at(5, 0), (Color32{156, 74, 0, 255}));     // top row of the picture
    EXPECT_EQ(picture.at(12, 25), (Color32{255, 216, 0, 255}));  // the base at the bottom
    EXPECT_EQ(picture.at(0, 0), (Color32{255, 0, 255, 255}));
    auto back = LevelPicture::fromPicture(picture);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, grid);
}

TEST(LevelPicture, PictureWithAnUnknownColourIsRefused) {
    Raster picture = LevelPicture::toPicture(level_fixtures::grid(openField()));
    picture.set(3, 4, {1, 2, 3, 255});
    std::string why;
    EXPECT_FALSE(LevelPicture::fromPicture(picture, &why));
    // The closing bracket is left out of the search, so the message may say more after the
    // position.
    EXPECT_NE(why.find("(3, 4"), std::string::npos) << why;
}
