// The game's last screens as a lost game or a world's end reaches them: GAME OVER in
// blocks, the record stored and shown on the high-score screen, and the way back to the
// main menu, also when a letter picture is missing or broken.
#include <gtest/gtest.h>

#include "game/content/Assets.h"
#include "game/flow/GameOver.h"
#include "game/flow/HiScore.h"
#include "tests/support/LevelScreenWorld.h"

namespace {

using game::shared;
using testing_support::LevelScreenWorld;
using testing_support::LogCapture;

// Two letter pixels: one at the bottom left, one at row 2, column 5.
std::vector<std::string> TwoLetterPixels() {
    // Rows are counted from the bottom: the second pixel sits in column 5 of row 2, and with 32
    // units a cell it must come out at (160, 64). The first pixel pins the origin.
    std::vector<std::string> rows = testing_support::EmptyLevel();
    testing_support::Put(rows, 0, 0, '#');
    testing_support::Put(rows, 2, 5, '#');
    return rows;
}

class GameOverTest : public LevelScreenWorld {
protected:
    // Loses level 4 of world 1 with `score` on a screen of `aspect` (width / height) and
    // runs until GAME OVER is spelled.
    void LoseWith(int score, float aspect = 16.f / 9) {
        // Cleared on each call, so a test that loses several games in a loop counts the tunes of
        // the current game only.
        sounds.played.clear();
        Open(1, 4);
        shared().Aspect = aspect;
        shared().score = score;
        EndLevel(false);
        // A negative result from RunUntil fails the assertion. A fatal failure here returns from
        // LoseWith only, not from the test that called it.
        ASSERT_GE(RunUntil([this] { return Shown("GameOverScreen"); }, 10), 0);
        // One more frame once the screen is up, because the callers read its letter list right
        // after this returns.
        Step();
    }
    // Looked up by name at each call, so no pointer is kept across a change of scene; null while
    // no such object exists.
    game::GameOver* Screen() const {
        engine::Object* o = world.find("GameOverScreen");
        return o ? o->get<game::GameOver>() : nullptr;
    }
    // Null until the high-score object exists. The tests use that to tell the GAME OVER phase from
    // the record phase that follows it.
    game::HiScore* Record() const {
        engine::Object* o = world.find("HighScore");
        return o ? o->get<game::HiScore>() : nullptr;
    }
    // Measured from the call, not from the moment the screen appeared. The limit of 12 s leaves
    // room above the longest expected way, the 9.5 s of a game with a record.
    double SecondsToTheMenu() {
        return RunUntil([this] { return game::AtMainMenu(world); }, 12);
    }
};

TEST_F(GameOverTest, GameOverIsSpelledFromPicture999AndTheMenuFollows) {
    WritePicture(999, TwoLetterPixels());
    LoseWith(1200);
    const game::ObjectList& letters = Screen()->GameOverLoader;
    ASSERT_EQ(letters.size(), 2u);
    EXPECT_TRUE(approxEqual(letters[0]->transform().position(), {0, 0, 0}));
    EXPECT_TRUE(approxEqual(letters[1]->transform().position(), {160, 64, 0}));
    EXPECT_EQ(Heard(game::sfx::kGameOverTune), 1);
    EXPECT_FALSE(Shown("Field")) << "the level's ground is hidden";
    // The score has moved by now: the running score starts again from 0, while currScore keeps the
    // 1200 of the lost game.
    EXPECT_EQ(shared().score, 0);
    EXPECT_EQ(shared().currScore, 1200);
    EXPECT_NEAR(SecondsToTheMenu(), 4.5, 0.05);
    EXPECT_FALSE(shared().gameOverState);
    // 1200 is far below the 20000 a first record has to beat, so the key is not even created.
    EXPECT_FALSE(prefs.hasKey("HiScore"));
}

TEST_F(GameOverTest, ARecordAboveTwentyThousandIsStoredAndShown) {
    struct Case {
        int score;
        int stored;
        bool record;
    };
    // Both bars are strict. With nothing stored, 20000 is no record but 20001 is; with 30000
    // stored, an equal score is no record and one point more is.
    for (const Case& c : {Case{20000, 0, false}, Case{20001, 0, true}, Case{30000, 30000, false},
                          Case{30001, 30000, true}}) {
        SCOPED_TRACE(c.score);
        // Fresh preferences for each case; otherwise the 20001 stored by the second case would be
        // there for the next one.
        prefs = engine::Preferences();
        if (c.stored) prefs.setInt("HiScore", c.stored);
        LoseWith(c.score);
        EXPECT_EQ(prefs.getInt("HiScore"), c.record ? c.score : c.stored);
        EXPECT_EQ(shared().gameHiScore, c.record ? c.score : c.stored);
        // shared().HiScore follows a new record only. In the case of 30000 against a stored 30000,
        // gameHiScore reads 30000 while this field stays at 20000.
        EXPECT_EQ(shared().HiScore, c.record ? c.score : 20000) << "what the next tally shows";
        // A record puts 5 s of its own screen between GAME OVER and the menu: 4.5 + 5 = 9.5 s.
        EXPECT_NEAR(SecondsToTheMenu(), c.record ? 9.5 : 4.5, 0.05);
        EXPECT_EQ(Heard(game::sfx::kHighScoreTune), c.record ? 1 : 0);
    }
}

TEST_F(GameOverTest, TheRecordScreenSpellsPicture1000ByTheScreensShapeAndShowsTheScore) {
    WritePicture(1000, TwoLetterPixels());
    struct Case {
        float aspect;
        float shift;
    };
    // The shift is added to each letter's x. The second letter, at 5 * 32 = 160, lands at 144 for
    // 16:9, at 160 for 3:2 and at 210 for the two shapes that get 50.
    for (const Case& c : {Case{16.f / 9, -16}, Case{1.5f, 0}, Case{4.f / 3, 50}, Case{2.f, 50}}) {
        SCOPED_TRACE(c.aspect);
        prefs = engine::Preferences();
        // 45000 beats the 20000 bar in each round because the preferences were just emptied; with
        // the previous round's 45000 still stored it would be an equal score and no record screen
        // would come.
        LoseWith(45000, c.aspect);
        EXPECT_FALSE(Record());
        // Just past the 5 s GAME OVER stays, so the record screen has taken over; the Step below
        // gives it a frame before its letters are read.
        RunSeconds(5.02);
        ASSERT_TRUE(Record());
        EXPECT_TRUE(Screen()->GameOverLoader.empty()) << "GAME OVER is gone";
        Step();
        const game::ObjectList& letters = Record()->GameOverLoader;
        ASSERT_EQ(letters.size(), 2u);
        EXPECT_TRUE(approxEqual(letters[1]->transform().position(), {160 + c.shift, 64, 0}));
        EXPECT_EQ(Record()->Score->text, "45000");
    }
}

TEST_F(GameOverTest, TheShiftOfTheRecordLettersFollowsTheAspectRanges) {
    struct Case {
        float aspect;
        float x;
    };
    // Column 1 starts at 32, so 82 is the shift of 50, 32 is no shift and 16 is the shift of -16.
    // The values sit in pairs on either side of each range: 1.46 to 1.54 gets no shift while 1.45
    // and 1.55 do, and 1.71 to 1.84 gets -16 while 1.7 and 1.85 fall back to 50.
    for (const Case& c :
         {Case{1.45f, 82}, Case{1.46f, 32}, Case{1.54f, 32}, Case{1.55f, 82}, Case{1.7f, 82},
          Case{1.71f, 16}, Case{1.84f, 16}, Case{1.85f, 82}, Case{19.5f / 9, 82}})
        EXPECT_EQ(game::HiScore::ColumnX(1, c.aspect), c.x) << c.aspect;
}

TEST_F(GameOverTest, TheEndOfAWorldReadsTheWorldsOwnLetterPictures) {
    // World 1 reads picture 999 in the tests above. Here only 1069 is written, so two letters can
    // appear only if the number was worked out from the world.
    WritePicture(999 + 70, TwoLetterPixels());
    // LoseWith cannot serve here, since it loses level 4 of world 1. This game ends by clearing
    // level 35, and its 50000 points also make a record, hence the 9.5 s below.
    Open(3, 35);
    shared().score = 50000;
    EndLevel(true);
    ASSERT_GE(RunUntil([this] { return Shown("GameOverScreen"); }, 10), 0);
    Step();
    EXPECT_EQ(Screen()->GameOverLoader.size(), 2u) << "picture 1069 for world 3";
    EXPECT_EQ(prefs.getInt("HiScore"), 50000);
    EXPECT_NEAR(SecondsToTheMenu(), 9.5, 0.05);
}

TEST_F(GameOverTest, AMissingOrBrokenLetterPictureShowsNoLettersAndTheFlowGoesOn) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;  // none: no picture at all
        const char* logged;
    };
    for (const Case& c : {Case{"missing", {}, "\"Levels/999\" cannot be read"},
                          Case{"too small", {"#.#", ".#.", "#.#"}, "\"Levels/999\" is 3 x 3"}}) {
        SCOPED_TRACE(c.what);
        // The picture may be there or not; remove() only returns false for a path that does not
        // exist, so the first case needs no check.
        std::filesystem::remove(dir / "Levels/999.png");
        if (!c.rows.empty()) WritePicture(999, c.rows);
        // Created before the game is lost, because the message is written while the letters are
        // loaded, and once per case, so one case's message cannot satisfy the next.
        LogCapture log;
        LoseWith(500);
        EXPECT_TRUE(Screen()->GameOverLoader.empty());
        EXPECT_TRUE(log.contains(c.logged));
        // The same 4.5 s as with a good picture: the way to the menu does not depend on the
        // letters.
        EXPECT_NEAR(SecondsToTheMenu(), 4.5, 0.05);
    }
}

}  // namespace
