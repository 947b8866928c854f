/*
 * Covers the text form of a level, 26 lines of 26 characters, and its picture form. Text goes
 * through parse into a grid and through format back to the same text. Grid rows count from the
 * bottom while lines and picture rows count from the top, and the tests pin down that turn in both
 * forms. Faulty texts run through one parameterised test that checks where the error is placed as
 * well as what it says.
 */
#include "tools/content/LevelSource.h"

#include <gtest/gtest.h>

#include "tests/tools/content/LevelFixtures.h"

using namespace tools;
using level_fixtures::join;
using level_fixtures::openField;

TEST(LevelSource, ReadsTheTopLineAsTheTopRow) {
    auto rows = openField();
    rows[1][3] = '#';   // row 24
    rows[25][0] = '~';  // row 0
    // String index i becomes grid row 25 - i, so indexes 10, 11 and 12 are read back as rows 15,
    // 14 and 13.
    rows[10][20] = 'T';
    rows[11][20] = '_';
    rows[12][20] = '@';
    SourceError error;
    auto grid = LevelSource::parse(join(rows), "a.txt", error);
    ASSERT_TRUE(grid) << error.text();
    EXPECT_EQ(grid->at(3, 24), Cell::Brick);
    EXPECT_EQ(grid->at(0, 0), Cell::Water);
    EXPECT_EQ(grid->at(20, 15), Cell::Trees);
    EXPECT_EQ(grid->at(20, 14), Cell::Ice);
    EXPECT_EQ(grid->at(20, 13), Cell::Steel);
    EXPECT_EQ(grid->at(12, 25), Cell::Spawn);
    EXPECT_EQ(grid->at(12, 0), Cell::Base);
    EXPECT_EQ(grid->at(11, 2), Cell::BaseWall);
    EXPECT_EQ(LevelSource::format(*grid), join(rows));
}

TEST(LevelSource, SkipsCommentLines) {
    SourceError error;
    // The comment comes on top of the 26 rows, so it must not be counted as one of them.
    EXPECT_TRUE(LevelSource::parse("; a name\n" + join(openField()), "a.txt", error))
        << error.text();
}

TEST(LevelSource, PictureKeepsTheTopRowOnTopAndRoundTrips) {
    auto rows = openField();
    rows[0][5] = '#';
    auto grid = level_fixtures::grid(rows);
    Raster picture = grid.toPicture();
    EXPECT_EQ(picture.at(5, 0), (Color32{156, 74, 0, 255}));     // top row of the picture
    EXPECT_EQ(picture.at(12, 25), (Color32{255, 216, 0, 255}));  // the base at the bottom
    EXPECT_EQ(picture.at(0, 0), (Color32{255, 0, 255, 255}));
    auto back = LevelGrid::fromPicture(picture);
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, grid);
}

TEST(LevelSource, PictureWithAnUnknownColourIsRefused) {
    Raster picture = level_fixtures::grid(openField()).toPicture();
    // Pixel positions count from the top left, and the refusal must name this one.
    picture.set(3, 4, {1, 2, 3, 255});
    std::string why;
    EXPECT_FALSE(LevelGrid::fromPicture(picture, &why));
    EXPECT_NE(why.find("(3, 4"), std::string::npos) << why;
}

// One faulty text and the place its error must name. Lines and columns count from 1; column 0
// stands for a fault in the number of rows, which has no column.
struct BadSource {
    const char* what;
    std::string text;
    int line, column;
    const char* message;
};

class LevelSourceErrors : public testing::TestWithParam<BadSource> {};

TEST_P(LevelSourceErrors, NameFileLineAndColumn) {
    const BadSource& bad = GetParam();
    SourceError error;
    EXPECT_FALSE(LevelSource::parse(bad.text, "levels/bad.txt", error));
    EXPECT_EQ(error.file, "levels/bad.txt");
    EXPECT_EQ(error.line, bad.line);
    EXPECT_EQ(error.column, bad.column);
    EXPECT_NE(error.message.find(bad.message), std::string::npos) << error.message;
    // The full text has to start with file and line, joined by a colon.
    EXPECT_EQ(error.text().rfind("levels/bad.txt:" + std::to_string(bad.line), 0), 0u)
        << error.text();
}

std::string withRow(int index, const std::string& row) {
    auto rows = openField();
    rows[static_cast<size_t>(index)] = row;
    return join(rows);
}

std::string withChar(int index, int column, char c) {
    auto rows = openField();
    rows[static_cast<size_t>(index)][static_cast<size_t>(column)] = c;
    return join(rows);
}

std::string firstRows(int count) {
    auto rows = openField();
    rows.resize(static_cast<size_t>(count));
    return join(rows);
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelSourceErrors,
    testing::Values(
        BadSource{"short row", withRow(4, std::string(25, '.')), 5, 26, "25 characters"},
        BadSource{"long row", withRow(0, std::string(27, '.')), 1, 27, "27 characters"},
        BadSource{"few rows", firstRows(20), 21, 0, "only 20 of 26 rows"},
        BadSource{"many rows", join(openField()) + std::string(26, '.') + "\n", 27, 0,
                  "more than 26"},
        BadSource{"unknown character", withChar(7, 9, 'x'), 8, 10, "unknown character 'x'"},
        BadSource{"tab", withChar(0, 25, '\t'), 1, 26, "unknown character"}));
