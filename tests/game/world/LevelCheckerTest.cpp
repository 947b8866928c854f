/*
 * Checks the rules a level must meet before tanks can play it: spawn points, base and base walls
 * in their fixed places, and a way for a tank two cells wide from the spawn points to the base.
 * Each test starts from openField, which passes, changes some cells with put, and looks at the
 * list of problems that check returns, where an empty list means the level is fine. Cells are
 * named column first, then row, with row 0 at the bottom.
 */
#include "game/world/LevelChecker.h"

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/LevelFixtures.h"

using namespace game;
using level_fixtures::grid;
using level_fixtures::join;  // the problems, one a line
using level_fixtures::openField;
using level_fixtures::put;

namespace {

// A wall across the whole field at `row`, leaving a gap of `gap` cells from column `from`.
void wallAcross(std::vector<std::string>& rows, int row, char wall, int from, int gap) {
    // A gap of 0 leaves no opening, since every column is then at or past from + gap. With from 6
    // and gap 2, columns 6 and 7 stay open.
    for (int column = 0; column < 26; ++column)
        if (column < from || column >= from + gap) put(rows, column, row, wall);
}

}  // namespace

TEST(LevelChecker, AcceptsAnOpenField) {
    EXPECT_EQ(join(LevelChecker::check(grid(openField()))), "");
}

// One way to spoil the open field. apply is a plain function pointer, so the lambdas given for it
// cannot capture anything; expected is a part of the message, not the whole of it.
struct Breakage {
    const char* what;
    void (*apply)(std::vector<std::string>&);
    const char* expected;
};

class LevelCheckerFinds : public testing::TestWithParam<Breakage> {};

TEST_P(LevelCheckerFinds, TheProblem) {
    auto rows = openField();
    GetParam().apply(rows);
    std::string problems = join(LevelChecker::check(grid(rows)));
    // Searches for the message instead of comparing the whole text, because one change may raise
    // several problems.
    EXPECT_NE(problems.find(GetParam().expected), std::string::npos) << problems;
}

INSTANTIATE_TEST_SUITE_P(
    Fixtures, LevelCheckerFinds,
    testing::Values(
        Breakage{"a spawn point missing", [](auto& r) { put(r, 24, 25, '.'); }, "2 spawn points"},
        Breakage{"a spawn point moved",
                 [](auto& r) {
                     // Moves the point instead of adding one, so the count stays at three and only
                     // its place is wrong.
                     put(r, 12, 25, '.');
                     put(r, 14, 25, 'S');
                 },
                 "spawn point expected at column 12"},
        Breakage{"a fourth spawn point", [](auto& r) { put(r, 5, 10, 'S'); }, "4 spawn points"},
        Breakage{"a wall beside a spawn point", [](auto& r) { put(r, 1, 24, '#'); },
                 "beside a spawn point"},
        Breakage{"a base cell missing", [](auto& r) { put(r, 13, 0, '.'); },
                 "base expected at column 13, row 0"},
        Breakage{"a base wall missing", [](auto& r) { put(r, 14, 1, '#'); },
                 "base wall expected at column 14, row 1"},
        Breakage{"a stray base wall", [](auto& r) { put(r, 3, 3, 'b'); }, "9 base wall cells"},
        Breakage{"trees on the player's start", [](auto& r) { put(r, 9, 0, 'T'); },
                 "player's start"},
        Breakage{"a brick wall across", [](auto& r) { wallAcross(r, 12, '#', 0, 0); },
                 "no way from the spawn point at column 0"},
        Breakage{"water across", [](auto& r) { wallAcross(r, 5, '~', 0, 0); }, "no way"},
        Breakage{"a gap one cell wide", [](auto& r) { wallAcross(r, 12, '@', 6, 1); }, "no way"},
        Breakage{"the left spawn walled in",
                 [](auto& r) {
                     // Steel closes off the two by two cells at columns 0 and 1, rows 24 and 25,
                     // where the tank appears. The cells beside the spawn point itself stay clear,
                     // so the missing way is what gets reported.
                     put(r, 2, 25, '@');
                     put(r, 2, 24, '@');
                     put(r, 0, 23, '@');
                     put(r, 1, 23, '@');
                 },
                 "no way from the spawn point at column 0, row 25"}));

TEST(LevelChecker, TanksPassTreesIceAndGapsTwoCellsWide) {
    auto rows = openField();
    for (int column = 0; column < 26; ++column)
        put(rows, column, 8, column % 2 ? 'T' : '_');
    // Columns 6 and 7 are open, exactly a tank's width; the same wall with one open cell is
    // refused above.
    wallAcross(rows, 14, '@', 6, 2);
    EXPECT_EQ(join(LevelChecker::check(grid(rows))), "");
}

TEST(LevelChecker, AWindingRouteCounts) {
    auto rows = openField();
    // The three gaps lie at columns 0 and 1, 24 and 25, then 10 and 11, so the way down has to
    // cross the field sideways between walls.
    wallAcross(rows, 20, '#', 0, 2);   // gap at the far left
    wallAcross(rows, 14, '#', 24, 2);  // gap at the far right
    wallAcross(rows, 8, '~', 10, 2);   // gap in the middle
    EXPECT_TRUE(LevelChecker::reachable(grid(rows), {24, 25}, LevelChecker::kBaseAttack));
    EXPECT_EQ(join(LevelChecker::check(grid(rows))), "");
}

TEST(LevelChecker, AnEmptyLevelIsItsFixedCellsAndPasses) {
    EXPECT_EQ(LevelChecker::emptyLevel(), grid(openField()));
    EXPECT_EQ(join(LevelChecker::check(LevelChecker::emptyLevel())), "");
    ASSERT_TRUE(LevelChecker::fixedCellAt(13, 2));
    EXPECT_EQ(LevelChecker::fixedCellAt(13, 2)->cell, LevelCell::BaseWall);
    // A fixed cell can also be one that must stay empty. Its neighbour at column 10 is not fixed
    // at all, which a null pointer tells.
    EXPECT_EQ(LevelChecker::fixedCellAt(9, 0)->cell, LevelCell::Empty);  // the player's start
    EXPECT_EQ(LevelChecker::fixedCellAt(10, 0), nullptr);
}

TEST(LevelChecker, FindsTheGroundNoTankCanReach) {
    auto rows = openField();
    // The ring spans columns 4 to 8 and rows 10 to 14, leaving columns 5 to 7 and rows 11 to 13
    // enclosed.
    for (int i = 0; i < 5; ++i) {  // a steel ring round three cells by three
        put(rows, 4 + i, 10, '@');
        put(rows, 4 + i, 14, '@');
        put(rows, 4, 10 + i, '@');
        put(rows, 8, 10 + i, '@');
    }
    put(rows, 20, 5, '#');  // a pocket one cell wide, too narrow for a tank
    put(rows, 22, 5, '#');
    put(rows, 21, 4, '#');
    const auto reached = LevelChecker::reachableCells(grid(rows));
    // The result is one flat list, row after row from the bottom: column 4 of row 10 is entry 264.
    auto at = [&](int column, int row) { return reached[size_t(row * 26 + column)]; };
    EXPECT_FALSE(at(6, 12));  // inside the ring
    EXPECT_FALSE(at(21, 5));  // in the pocket
    EXPECT_FALSE(at(4, 10));  // the ring itself
    EXPECT_TRUE(at(21, 6));   // just above the pocket
    EXPECT_TRUE(at(0, 0));
    EXPECT_TRUE(at(9, 0));  // the player's start
    int open = 0;
    for (bool r : LevelChecker::reachableCells(LevelChecker::emptyLevel()))
        open += r;
    // The 12 are four base cells and the eight walls round them, which leaves 664.
    EXPECT_EQ(open, 26 * 26 - 12);  // everything but the base and its walls
}
