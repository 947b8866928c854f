/*
 * Checks how a level's text becomes a grid and back again, and how errors in it are reported. The
 * text holds optional comment lines, then optional lineup and pace settings, then 26 rows of 26
 * characters with the top row first. Good sources are parsed, compared cell by cell and written
 * out again with format, which must give the same text. Bad ones go through one table-driven test
 * that expects parse to give no level and to fill the SourceError with file, line, column and
 * message.
 */
#include "game/world/LevelSource.h"

#include <gtest/gtest.h>

#include "tests/support/LevelFixtures.h"

using namespace game;
using engine::SourceError;
using level_fixtures::join;
using level_fixtures::openField;

TEST(LevelSource, ReadsTheTopLineAsTheTopRow) {
    auto rows = openField();
    rows[1][3] = '#';   // row 24
    rows[25][0] = '~';  // row 0
    rows[10][20] = 'T';
    rows[11][20] = '_';
    rows[12][20] = '@';
    SourceError error;
    auto level = LevelSource::parse(join(rows), "a.txt", error);
    ASSERT_TRUE(level) << error.text();
    const LevelGrid* grid = &level->grid;
    // The grid is asked by column, then row, the reverse of the indexes into the text rows above.
    EXPECT_EQ(grid->at(3, 24), LevelCell::Brick);
    EXPECT_EQ(grid->at(0, 0), LevelCell::Water);
    EXPECT_EQ(grid->at(20, 15), LevelCell::Trees);
    EXPECT_EQ(grid->at(20, 14), LevelCell::Ice);
    EXPECT_EQ(grid->at(20, 13), LevelCell::Steel);
    EXPECT_EQ(grid->at(12, 25), LevelCell::Spawn);
    EXPECT_EQ(grid->at(12, 0), LevelCell::Base);
    EXPECT_EQ(grid->at(11, 2), LevelCell::BaseWall);
    EXPECT_EQ(LevelSource::format(*grid), join(rows));
}

TEST(LevelSource, SkipsCommentLines) {
    SourceError error;
    EXPECT_TRUE(LevelSource::parse("; a name\n" + join(openField()), "a.txt", error))
        << error.text();
}

TEST(LevelSource, ReadsAPlayersLevelWithItsLineupAndPaceAndWritesItBack) {
    auto rows = openField();
    rows[9][4] = '~';
    // Written in the very form that format produces, with the title as a comment line followed by
    // lineup and pace, because the text is compared with format's output below.
    const std::string text = "; Moat\nlineup 11112222333344441234\npace 12\n" + join(rows);
    SourceError error;
    auto level = LevelSource::parse(text, "moat.txt", error);
    ASSERT_TRUE(level) << error.text();
    EXPECT_EQ(level->grid.at(4, 16), LevelCell::Water);
    ASSERT_TRUE(level->lineup);
    EXPECT_EQ(FormatLineup(*level->lineup), "11112222333344441234");
    EXPECT_EQ(level->pace, 12);
    EXPECT_EQ(LevelSource::format(*level, "Moat"), text);
    // A shipped level's source carries neither.
    auto shipped = LevelSource::parse(join(rows), "level.txt", error);
    ASSERT_TRUE(shipped);
    // Both are optional values, left unset when the text does not give them, so a caller can tell
    // a missing pace from a chosen one.
    EXPECT_FALSE(shipped->lineup || shipped->pace);
}

TEST(LevelSource, ReadsAFileAnEditorSavedWithAByteOrderMarkAndWindowsLineEnds) {
    // The l after the third byte is not a hex digit, so the escape ends there. A word starting
    // with a to f would be drawn into it.
    std::string text = "\xEF\xBB\xBFlineup 44444444444444444444\r\n";
    for (const std::string& row : openField())
        text += row + "\r\n";
    SourceError error;
    auto level = LevelSource::parse(text, "shared.txt", error);
    ASSERT_TRUE(level) << error.text();
    // Entry 19 is the last of the twenty, held as the number 4 and not as the character.
    EXPECT_EQ((*level->lineup)[19], 4);
}

// A source that must be refused, with the place of its error. Lines and columns count from 1;
// column 0 is used where a row is missing or extra as a whole. message is a part of the expected
// text.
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
    // rfind from position 0 returns 0 only when the text begins with the file name and line, so
    // this is a test of the start.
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
        BadSource{"tab", withChar(0, 25, '\t'), 1, 26, "unknown character"},
        BadSource{"space in a row", withChar(3, 4, ' '), 4, 5, "unknown character ' '"},
        BadSource{"a fifth enemy kind", "lineup 11115111111111111111\n" + join(openField()), 1, 12,
                  "'5' is not an enemy kind"},
        BadSource{"a short line-up", "; a\nlineup 1111\n" + join(openField()), 2, 8,
                  "4 characters, not 20"},
        BadSource{"a pace past the last level", "pace 36\n" + join(openField()), 1, 6,
                  "not a level's number"},
        BadSource{"a pace that is no number", "pace fast\n" + join(openField()), 1, 6,
                  "not a level's number"},
        BadSource{"a setting without a value", "pace   \n" + join(openField()), 1, 5,
                  "without a value"},
        BadSource{"two paces", "pace 3\npace 4\n" + join(openField()), 2, 1, "a second pace"},
        BadSource{"an unknown setting", "speed 4\n" + join(openField()), 1, 1,
                  "unknown setting \"speed\""},
        BadSource{"a setting among the rows", withRow(5, "pace 3"), 6, 1, "settings come first"}));
