/*
 * Checks the pause component on a small hand-built world, and the helpers that read preference
 * flags and build level keys. A pause reaches the component by a direct call or by the pause key,
 * and its effects are read from the world's time scale and audio, the shared state, the recorded
 * vibrations and sounds, and the pressed images. Preferences are text flags, so a test stores them
 * before the call that reads them.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/input/Input.h"
#include "engine/render/ui/UiButton.h"
#include "game/frontend/Pause.h"
#include "game/frontend/PreferenceKeys.h"
#include "tests/support/GameWorld.h"

namespace {

using game::shared;
using testing_support::GameWorld;

// A single button object carries the click target, the Pause component and the jingle's source,
// and the component is wired to them by hand.
class PauseTest : public GameWorld {
protected:
    void SetUp() override {
        auto child = [this](const char* name) {
            engine::Object& o = world.create(name);
            // The pictures start hidden, so one found active later was shown by Pause.
            o.setActive(false);
            return o.ref();
        };
        engine::Object& o = world.create("PauseButton");
        button = &o.add<engine::UiButton>();
        pause = &o.add<game::Pause>();
        jingle = &o.add<engine::AudioSource>();
        jingle->clip = "jingle";
        pause->soundPause = engine::refOf(jingle);
        pause->pauseSprite = child("picture");
        pause->pauseButtonClicked = child("pressed");
        pause->BigPauseButtonClicked = child("pressed big");
        pause->pauseButton = engine::refOf(button);
        // A click has to end in ButtonClicked, or the button would be pressed without toggling
        // anything.
        button->onClick.bind([this] { pause->ButtonClicked(); });
        Step();
    }
    // Holds the pause key for `frames` frames, then lets it go.
    void PressPauseKey(int frames = 1) {
        engine::InputFrame in;
        in.buttons = engine::bit(engine::Button::Pause);
        for (int i = 0; i < frames; ++i) {
            // The frame is set again before every step, so the key stays down even after a resume
            // has reset the input.
            world.input().setFrame(in);
            Step();
        }
        // The release gets a frame of its own, so that the next call counts as a new press.
        world.input().setFrame({});
        Step();
    }

    engine::UiButton* button = nullptr;
    game::Pause* pause = nullptr;
    engine::AudioSource* jingle = nullptr;
};

TEST_F(PauseTest, PausingFreezesTheGameAndResumingLetsItRun) {
    prefs.setString("Vibro", "01");
    prefs.setString("Buttons", "00");
    // Set to true first, so the false expected after pausing is a real change.
    shared().permissionActions = true;
    pause->ButtonClicked();
    EXPECT_TRUE(pause->paused);
    EXPECT_EQ(world.time().timeScale(), 0);
    EXPECT_TRUE(world.audio().paused());
    EXPECT_FALSE(shared().permissionActions);
    EXPECT_TRUE(pause->pauseSprite->activeSelf());
    EXPECT_TRUE(pause->pauseButtonClicked->activeSelf());
    EXPECT_FALSE(pause->BigPauseButtonClicked->activeSelf());
    EXPECT_EQ(device.vibrations.size(), 1u);
    EXPECT_TRUE(sounds.heard("jingle"));

    pause->ButtonClicked();
    EXPECT_FALSE(pause->paused);
    EXPECT_EQ(world.time().timeScale(), 1);
    EXPECT_FALSE(world.audio().paused());
    EXPECT_TRUE(shared().permissionActions);
    EXPECT_FALSE(pause->pauseSprite->activeSelf() || pause->pauseButtonClicked->activeSelf());
}

TEST_F(PauseTest, TheFlagsDecideVibrationJingleAndVolume) {
    // Vibration only when "Vibro" is "01"; big pressed image unless "Buttons" is "00".
    world.audio().setMasterVolume(0);
    // Nothing is stored yet: a missing "Vibro" gives no vibration, and a missing "Buttons" gives
    // the big image because it is not "00".
    pause->PauseMethod();
    EXPECT_TRUE(device.vibrations.empty());
    EXPECT_FALSE(sounds.heard("jingle")) << "no jingle when muted";
    EXPECT_TRUE(pause->BigPauseButtonClicked->activeSelf());
    // Resuming reads "Sound" again, so the volume goes from the 0 set above to 1.
    prefs.setString("Sound", "01");
    pause->UnPause();
    EXPECT_EQ(world.audio().masterVolume(), 1);
    EXPECT_FALSE(pause->BigPauseButtonClicked->activeSelf());
}

TEST_F(PauseTest, ThePauseKeyPressesTheButtonWhileItIsUsable) {
    // A press of a tenth of a second lasts several frames, and resuming resets the input
    // in one of them: the press still toggles once.
    for (int frames : {1, 6}) {
        // Six is even on purpose: toggling on every held frame would end where it began, and the
        // paused check would fail.
        SCOPED_TRACE(frames);
        PressPauseKey(frames);
        EXPECT_TRUE(pause->paused);
        PressPauseKey(frames);
        EXPECT_FALSE(pause->paused);
    }
    button->interactable = false;
    PressPauseKey();
    EXPECT_FALSE(pause->paused);
}

// IsOn and IsOff are not opposites: each compares with its own exact text, so a stored "1" is
// neither on nor off.
TEST(PreferenceKeys, FlagsCompareWithOneOfTheirTwoTexts) {
    engine::Preferences prefs;
    struct Case {
        const char* stored;  // nullptr: absent
        bool off, on;
    };
    for (const Case& c : {Case{"00", true, false}, Case{"01", false, true}, Case{"1", false, false},
                          Case{nullptr, false, false}}) {
        if (c.stored) prefs.setString("Sound", c.stored);
        EXPECT_EQ(game::prefs::IsOff(prefs, "Sound"), c.off) << (c.stored ? c.stored : "absent");
        EXPECT_EQ(game::prefs::IsOn(prefs, "Sound"), c.on) << (c.stored ? c.stored : "absent");
    }
}

TEST(PreferenceKeys, ALevelsKeyIsItsNumberThenItsWorld) {
    // Level and world are joined without a separator; in "123" the last character is the world and
    // "12" is the level.
    EXPECT_EQ(game::prefs::LevelPassedKey(7, "3"), "73");
    EXPECT_EQ(game::prefs::LevelPassedKey(12, "3"), "123");
    EXPECT_EQ(game::prefs::LevelPassedKey(35, "5"), "355");
}

}  // namespace
