// The first-time hint: shown when play starts on the first level ever played, gone at the
// first move or shot or after a few seconds, and never again.
#include <gtest/gtest.h>

#include "engine/storage/Preferences.h"
#include "game/frontend/ControlsHint.h"
#include "tests/support/LevelScreen.h"

namespace {

using engine::Button;
using testing_support::LevelScreen;

// The stored mark and the key setting are put in place before the level opens, so the level starts
// as one whose hint has not been shown yet.
struct FirstPlay : LevelScreen {
    explicit FirstPlay(bool keys = true) : LevelScreen(1280, 720) {
        prefs.setInt("ControlsHint", 0);
        device.keys = keys;
        Open(1, 1);
    }
    bool HintShown() { return Find("ControlsHint") != nullptr; }
    // Replaces the whole input frame, so an axis or button not passed in counts as released, then
    // runs one frame on it.
    void Hold(float horizontal, uint32_t buttons = 0) {
        engine::InputFrame f;
        f.horizontal = horizontal;
        f.buttons = buttons;
        world.input().setFrame(f);
        Frames(1);
    }
};

TEST(ControlsHint, ComesWithPlayAndGoesAfterAFewSecondsNeverToReturn) {
    FirstPlay s;
    s.Seconds(1.9);
    EXPECT_FALSE(s.HintShown()) << "not over the level's banner";
    s.Seconds(0.2);
    EXPECT_TRUE(s.HintShown());
    EXPECT_EQ(s.prefs.getInt("ControlsHint"), 1) << "marked at once";
    // The hint came up between 1.9 and 2.1 s. This check falls at kSeconds + 1.8, before its
    // earliest end, and the next at kSeconds + 2.2, after its latest.
    s.Seconds(game::ControlsHint::kSeconds - 0.3);
    EXPECT_TRUE(s.HintShown());
    s.Seconds(0.4);
    EXPECT_FALSE(s.HintShown());
    s.Open(1, 2);
    s.Seconds(3);
    EXPECT_FALSE(s.HintShown()) << "the next level has no hint";
}

TEST(ControlsHint, GoesAtTheFirstMoveOrShot) {
    for (bool shoot : {false, true}) {
        SCOPED_TRACE(shoot ? "a shot" : "a move");
        FirstPlay s;
        s.Seconds(3.2);  // the tank can steer now
        ASSERT_TRUE(s.HintShown());
        // Just one of the two inputs is given in each round, so each must dismiss the hint by
        // itself.
        s.Hold(shoot ? 0.f : -1.f, shoot ? engine::bit(Button::Fire1) : 0);
        s.Frames(1);
        EXPECT_FALSE(s.HintShown());
    }
}

TEST(ControlsHint, NamesTheKeysOnlyWhereThereAreKeys) {
    for (bool keys : {true, false}) {
        FirstPlay s(keys);
        s.Seconds(2.2);
        ASSERT_TRUE(s.HintShown());
        EXPECT_EQ(s.Find("Keys") != nullptr, keys);
    }
}

}  // namespace
