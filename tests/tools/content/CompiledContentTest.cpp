// The content as the build made it, read from the asset folder of this build.

#include <gtest/gtest.h>

#include <filesystem>
#include <numeric>

#include "game/world/LevelChecker.h"
#include "tools/content/ContentCheck.h"
#include "tools/content/LevelNumbering.h"
#include "tools/content/LevelPicture.h"
#include "tools/content/Lineups.h"

using namespace tools;
using game::LevelCell;
using game::LevelChecker;
using game::LevelGrid;

namespace {

// The build passes the folder in as a string literal, so these tests read the assets of the build
// they belong to.
const std::string kAssets = BRICKFIRE_ASSET_DIR;

// Gives nullopt both when the PNG cannot be loaded and when its pixels do not decode to a level;
// callers cannot tell the two apart.
std::optional<LevelGrid> compiledLevel(int picture) {
    auto raster = Raster::loadPng(kAssets + "/Levels/" + std::to_string(picture) + ".png");
    return raster ? LevelPicture::fromPicture(*raster) : std::nullopt;
}

}  // namespace

TEST(CompiledContent, EveryLevelLettersAndLineupsPassTheChecker) {
    // The problems are joined into one text so that a failure shows the whole list at once.
    auto problems = ContentCheck::run(kAssets);
    std::string text;
    for (const auto& p : problems)
        text += p + "\n";
    EXPECT_TRUE(problems.empty()) << text;
}

TEST(CompiledContent, EveryLevelIsPlayable) {
    int checked = 0;
    for (int picture = 1; picture <= 175; ++picture) {
        auto grid = compiledLevel(picture);
        ASSERT_TRUE(grid) << "level picture " << picture;
        auto problems = LevelChecker::check(*grid);
        // The message is built only when the expectation fails, so front() is not called on an
        // empty list.
        EXPECT_TRUE(problems.empty()) << "level picture " << picture << ": " << problems.front();
        ++checked;
    }
    EXPECT_EQ(checked, 175);
}

TEST(CompiledContent, NoTwoLevelsAreAlike) {
    std::vector<LevelGrid> levels;
    // A picture that does not load still takes a place as a default grid, which keeps index a in
    // step with picture a + 1.
    for (int picture = 1; picture <= 175; ++picture)
        levels.push_back(compiledLevel(picture).value_or(LevelGrid{}));
    for (size_t a = 0; a < levels.size(); ++a) {
        for (size_t b = a + 1; b < levels.size(); ++b) {
            int differences = 0;
            // Each comparison adds 0 or 1, so this counts the differing cells of 26 x 26 = 676.
            // Two levels need at least 40 of them, about 6 percent.
            for (int row = 0; row < 26; ++row)
                for (int column = 0; column < 26; ++column)
                    differences += levels[a].at(column, row) != levels[b].at(column, row);
            EXPECT_GE(differences, 40) << "pictures " << a + 1 << " and " << b + 1;
        }
    }
}

// A layout that lost its walls plays as an empty field.
TEST(CompiledContent, EveryLevelHasSomethingToFightOver) {
    for (int picture = 1; picture <= 175; ++picture) {
        auto grid = compiledLevel(picture);
        ASSERT_TRUE(grid) << picture;
        int obstacles = 0;
        for (int row = 0; row < 26; ++row)
            for (int column = 0; column < 26; ++column) {
                LevelCell cell = grid->at(column, row);
                // The whole chain of comparisons is evaluated before the addition, so a cell adds
                // at most 1. Cells of other kinds add nothing.
                obstacles += cell == LevelCell::Brick || cell == LevelCell::Steel ||
                             cell == LevelCell::Water || cell == LevelCell::Trees;
            }
        EXPECT_GE(obstacles, 40) << "level picture " << picture;
    }
}

TEST(CompiledContent, LetterPicturesAreTheSameAtEveryWorldOffset) {
    for (int base : {LevelNumbering::kGameOverPicture, LevelNumbering::kHighScorePicture}) {
        auto first = compiledLevel(base);
        ASSERT_TRUE(first) << base;
        int bricks = 0;
        for (int row = 0; row < 26; ++row)
            for (int column = 0; column < 26; ++column)
                bricks += first->at(column, row) == LevelCell::Brick;
        // Without this count, blank pictures would pass the comparison below, since they all equal
        // each other.
        EXPECT_GT(bricks, 60) << "picture " << base << " spells its words in brick";
        // Each copy has to match the base picture in every cell; one that was left out of the
        // build stops the test with its number.
        for (int picture : LevelNumbering::letterPictures(base)) {
            auto copy = compiledLevel(picture);
            ASSERT_TRUE(copy) << picture;
            EXPECT_EQ(*copy, *first) << picture;
        }
    }
}

TEST(CompiledContent, LineupsRiseInDifficulty) {
    std::string problem;
    auto lineups = Lineups::load(kAssets + "/Data/lineups.txt", problem);
    ASSERT_TRUE(lineups) << problem;
    ASSERT_EQ(lineups->size(), 35u);
    // Sums the kinds of one line-up; level counts from 0. Twenty tanks of kinds 1 to 4 give a
    // weight between 20 and 80, so a weight under 25 leaves room for four 2s among 1s, but not for
    // five.
    auto weight = [&](size_t level) {
        const auto& l = (*lineups)[level];
        return std::accumulate(l.begin(), l.end(), 0);
    };
    EXPECT_LT(weight(0), 25);   // the first level is nearly all basic tanks
    EXPECT_GT(weight(34), 55);  // the last one mostly 3s and 4s
    int early = 0, late = 0;
    for (size_t k = 0; k < 7; ++k)
        early += weight(k), late += weight(28 + k);
    // Compares the first seven line-ups with the last seven. A lead of more than 150 is over 21
    // points a line-up, or about one kind higher for each of the 20 tanks.
    EXPECT_GT(late, early + 150);
}
