// The level being built: the fixed cells never change, a stroke is one change to undo, and
// undoing back to what was saved reads as saved again.
#include <gtest/gtest.h>

#include "game/editor/LevelDraft.h"

namespace {

using game::LevelCell;
using game::LevelChecker;
using game::LevelDraft;

TEST(LevelDraft, PaintsAroundTheFixedCellsAndMirrorsAcrossTheField) {
    LevelDraft draft;
    EXPECT_FALSE(draft.paint(0, 25, LevelCell::Steel, false)) << "a spawn point's cell";
    EXPECT_FALSE(draft.paint(12, 0, LevelCell::Water, false)) << "the base";
    EXPECT_FALSE(draft.paint(26, 3, LevelCell::Brick, false)) << "off the field";
    EXPECT_TRUE(draft.paint(3, 10, LevelCell::Brick, true));
    EXPECT_EQ(draft.grid().at(3, 10), LevelCell::Brick);
    EXPECT_EQ(draft.grid().at(22, 10), LevelCell::Brick);
    // The mirror of a free cell may be a fixed one: only the free one changes.
    EXPECT_TRUE(draft.paint(16, 0, LevelCell::Steel, true));  // its mirror: the player's start
    EXPECT_EQ(draft.grid().at(16, 0), LevelCell::Steel);
    EXPECT_EQ(draft.grid().at(9, 0), LevelChecker::emptyLevel().at(9, 0));
    for (const game::FixedCell& fixed : LevelChecker::fixedCells())
        EXPECT_EQ(draft.grid().at(fixed.at.column, fixed.at.row), fixed.cell) << fixed.what;
}

TEST(LevelDraft, AStrokeIsOneChangeAndUndoingBackToTheSaveReadsSaved) {
    LevelDraft draft;
    draft.markSaved();
    draft.beginStroke();
    for (int column = 2; column < 8; ++column)
        draft.paint(column, 12, LevelCell::Water, false);
    draft.endStroke();
    EXPECT_FALSE(draft.saved());
    draft.paint(2, 14, LevelCell::Ice, false);
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.grid().at(7, 12), LevelCell::Water) << "the stroke stays";
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.grid(), LevelChecker::emptyLevel()) << "the whole stroke goes at once";
    EXPECT_TRUE(draft.saved());
    EXPECT_FALSE(draft.undo());
    ASSERT_TRUE(draft.redo());
    EXPECT_EQ(draft.grid().at(4, 12), LevelCell::Water);
    // A new change drops what could be redone.
    draft.clear();
    EXPECT_FALSE(draft.canRedo());
    EXPECT_EQ(draft.grid(), LevelChecker::emptyLevel());
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.grid().at(4, 12), LevelCell::Water);
}

TEST(LevelDraft, AnOpenedLevelGetsItsFixedCellsBack) {
    LevelDraft draft;
    game::LevelText level{LevelChecker::emptyLevel(), std::nullopt, 9};
    level.grid.set(12, 25, LevelCell::Steel);  // over a spawn point
    level.grid.set(5, 5, LevelCell::Base);     // a second base
    level.grid.set(6, 6, LevelCell::Trees);
    EXPECT_TRUE(draft.replace(level, "Broken"));
    EXPECT_EQ(draft.grid().at(12, 25), LevelChecker::emptyLevel().at(12, 25));
    EXPECT_EQ(draft.grid().at(5, 5), LevelCell::Empty);
    EXPECT_EQ(draft.grid().at(6, 6), LevelCell::Trees);
    EXPECT_EQ(draft.pace(), 9);
    EXPECT_EQ(draft.lineup(), game::BasicLineup()) << "none in the file: the draft's stays";
    EXPECT_EQ(draft.name(), "Broken");
    ASSERT_TRUE(draft.undo());
    EXPECT_EQ(draft.name(), LevelDraft::kNewName);
}

TEST(LevelDraft, KeepsItsHistoryWithinBounds) {
    LevelDraft draft;
    for (size_t i = 0; i < LevelDraft::kHistory + 20; ++i)
        draft.paint(int(i % 20) + 2, int(i / 20) + 4, LevelCell::Brick, false);
    size_t undone = 0;
    while (draft.undo())
        ++undone;
    EXPECT_EQ(undone, LevelDraft::kHistory);
}

}  // namespace
