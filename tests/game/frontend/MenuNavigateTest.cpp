// The in-game menu as a player meets it on the level screen: the menu button, each entry and
// question, the switches, the big-button layout there and back, the back key and the pad's
// menu button.
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/UiText.h"
#include "game/frontend/MenuNavigate.h"
#include "game/frontend/Pause.h"
#include "game/world/SharedState.h"
#include "tests/support/LevelScreen.h"

namespace {

using engine::Button;
using game::shared;
using testing_support::LevelScreen;

// Fixture that opens a level before each test. Its helpers look objects up by name, and Shown
// counts a name as hidden when Find gives null. gtest builds a new fixture for each test, so the
// screen is opened afresh every time.
class MenuNavigateTest : public ::testing::Test {
protected:
    // Level 3 of world 2, in play.
    void SetUp() override {
        s.Open(2, 3);
        // The replay test below waits the same 2.5 seconds after a restart and then expects
        // "Scripts" to be active, so a shorter wait could leave the tests acting before play has
        // begun.
        s.Seconds(2.5);
    }
    game::MenuNavigate& menu() { return s.Get<game::MenuNavigate>("Pause"); }
    game::Pause& pause() { return s.Get<game::Pause>("Pause"); }
    bool Shown(const char* name) { return s.Find(name) != nullptr; }
    bool Usable(const char* button) { return s.Button(button).interactable; }
    float TimeScale() { return s.world.time().timeScale(); }
    // An entry keeps its caption in its first child. That child must carry a UiText, as the
    // pointer is used without a check.
    std::string TextOf(const char* entry) {
        return s.Named(entry).child(0)->get<engine::UiText>()->text;
    }
    void OpenMenu() {
        // The menu button is a toggle, so this helper opens the menu only when it is closed;
        // called with the menu open it would close it and fail the check.
        s.Tap("MenuButton");
        ASSERT_TRUE(Shown("menuUI"));
    }

    LevelScreen s{1280, 720};
};

TEST_F(MenuNavigateTest, TheMenuButtonPausesAndOpensTheMenuAndClosesItStillPaused) {
    s.Tap("MenuButton");
    EXPECT_TRUE(Shown("menuBackground") && Shown("menuUI"));
    EXPECT_TRUE(pause().paused);
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_FALSE(Usable("PauseButton") || Usable("FireButton1") || Usable("FireButton2"));
    EXPECT_TRUE(s.Named("MenuButton").child(0)->activeSelf()) << "its standard pressed image";
    s.Tap("MenuButton");
    EXPECT_FALSE(Shown("menuBackground") || Shown("menuUI"));
    EXPECT_TRUE(Usable("PauseButton") && Usable("FireButton1") && Usable("FireButton2"));
    EXPECT_FALSE(s.Named("MenuButton").child(0)->activeSelf());
    EXPECT_EQ(TimeScale(), 0) << "closing the menu never resumes by itself";
    // The menu froze the game by pausing it, so time runs again only through the pause button,
    // which closing the menu has just made usable.
    s.Tap("PauseButton");
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(MenuNavigateTest, ResumeClosesTheMenuAndThePauseButtonResumes) {
    OpenMenu();
    s.Tap("Continue");
    EXPECT_FALSE(Shown("menuUI") || Shown("menuBackground"));
    EXPECT_TRUE(Usable("PauseButton") && Usable("FireButton1"));
    EXPECT_TRUE(pause().paused);
    s.Tap("PauseButton");
    EXPECT_FALSE(pause().paused);
}

TEST_F(MenuNavigateTest, ReplayAsksFirstThenStartsTheLevelAgainFromAFreshGame) {
    OpenMenu();
    s.Tap("PlayAgain");
    EXPECT_TRUE(Shown("menuPlayLevelAgain"));
    EXPECT_FALSE(Shown("menuUI") || Usable("MenuButton") || Usable("PauseButton"));
    // "No" brings back the menu with its button usable, which is what lets the second half tap
    // "PlayAgain" again without reopening anything.
    s.Tap("No");
    EXPECT_TRUE(Shown("menuUI") && Usable("MenuButton"));
    EXPECT_FALSE(Shown("menuPlayLevelAgain"));

    // Each of these values differs from what a fresh game holds, so every reset shows: lives go
    // from 1 to 3, the tank level from 3 to 1, the score from 4200 to 0 and adsCount from 0 to 3.
    shared().playerLifes = 1;
    shared().playerTankLevel = 3;
    shared().score = 4200;
    shared().FirstAIDead = 5;
    shared().adsCount = 0;
    shared().currWorld = "0";  // as after a lost game
    // With currWorld at "0" the world to replay can only come from lastWorld, so currWorld must
    // read "2" after the restart.
    shared().lastWorld = "2";
    s.Tap("PlayAgain");
    s.Tap("Yes");
    EXPECT_EQ(shared().playerLifes, 3);
    EXPECT_EQ(shared().playerTankLevel, 1);
    EXPECT_EQ(shared().score, 0);
    EXPECT_EQ(shared().FirstAIDead, 0);
    EXPECT_EQ(shared().aiCount, 20);
    EXPECT_EQ(shared().adsCount, 3);
    EXPECT_EQ(shared().currWorld, "2");
    // The menu was open at scale 0, so the restart itself has to set time running; there is no tap
    // on the pause button here.
    EXPECT_EQ(TimeScale(), 1);
    EXPECT_TRUE(shared().LevelSelected);
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kLevel);
    s.Seconds(2.5);
    EXPECT_TRUE(s.Named("Scripts").activeSelf()) << "the level plays again";
}

TEST_F(MenuNavigateTest, ExitAsksFirstThenLeavesForTheMainMenu) {
    OpenMenu();
    s.Tap("CloseGame");
    EXPECT_TRUE(Shown("menuAreUSure"));
    EXPECT_FALSE(Shown("menuUI") || Usable("MenuButton"));
    s.Tap("No");
    EXPECT_TRUE(Shown("menuUI"));
    // A value other than 3, so that the 3 expected after leaving proves a reset and not a
    // leftover.
    shared().playerLifes = 2;
    s.Tap("CloseGame");
    s.Tap("Yes");
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kMainMenu);
    EXPECT_FALSE(shared().LevelSelected);
    EXPECT_EQ(shared().playerLifes, 3);
    EXPECT_TRUE(shared().permissionActions);
    EXPECT_EQ(TimeScale(), 1);
}

TEST_F(MenuNavigateTest, SelectLevelOpensTheChooserOfTheWorldPlayed) {
    shared().currWorld = "0";  // a lost game
    shared().lastWorld = "2";
    // The key is the level number followed by the world, so "12" is level 1 in world 2. It is
    // stored before the chooser opens. Level 3 stays locked because no key marks level 2 as
    // cleared.
    s.prefs.setInt("12", 1);  // level 1 of world 2 cleared: level 2 opens
    OpenMenu();
    s.Tap("SelectLevel");
    EXPECT_TRUE(Shown("menuChangeLevel") && Shown("ButtonsForPeople"));
    EXPECT_FALSE(Shown("menuUI"));
    EXPECT_EQ(shared().currWorld, "2");
    EXPECT_FALSE(shared().LevelSelected);
    // The level in play was 3, so 1 shows that the chooser starts its selection over.
    EXPECT_EQ(shared().currLevelSelected, 1);
    EXPECT_TRUE(s.Button("2").interactable);
    EXPECT_FALSE(s.Button("3").interactable);
    s.Tap("MenuButton");
    EXPECT_TRUE(Shown("menuChangeLevel")) << "the menu button does nothing in the chooser";
    EXPECT_FALSE(Usable("PauseButton"));
}

TEST_F(MenuNavigateTest, AnotherWorldLoadsTheMainMenuStillPaused) {
    OpenMenu();
    s.Tap("changeWorld");
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kMainMenu);
    // Unlike the exit entry, which sets the time scale back to 1, this entry changes scene with
    // time still at 0 and the audio paused.
    EXPECT_EQ(TimeScale(), 0);
    EXPECT_TRUE(s.world.audio().paused());
    EXPECT_EQ(shared().currLevelSelected, 1);
}

TEST_F(MenuNavigateTest, TheSwitchesFlipTheirPreferenceTextAndEffect) {
    // The starting states are opposite, sound on and vibration off, so the first tap on each
    // switch covers one direction and the second tap the other.
    s.prefs.setString("Sound", "01");
    s.prefs.setString("Vibro", "00");
    OpenMenu();
    s.Tap("Sound");
    EXPECT_EQ(s.prefs.getString("Sound"), "00");
    EXPECT_EQ(TextOf("Sound"), "Sound: Off");
    // The sound switch acts at once: besides the stored text it moves the master volume between 0
    // and 1 and keeps SoundState in step.
    EXPECT_EQ(s.world.audio().masterVolume(), 0);
    EXPECT_FALSE(shared().SoundState);
    s.Tap("Sound");
    EXPECT_EQ(s.prefs.getString("Sound"), "01");
    EXPECT_EQ(TextOf("Sound"), "Sound: On");
    EXPECT_EQ(s.world.audio().masterVolume(), 1);
    EXPECT_TRUE(shared().SoundState);
    s.Tap("Vibro");
    EXPECT_EQ(s.prefs.getString("Vibro"), "01");
    EXPECT_EQ(TextOf("Vibro"), "Vibration: On");
    s.Tap("Vibro");
    EXPECT_EQ(TextOf("Vibro"), "Vibration: Off");
}

// The switches read the stored state as soon as the menu opens, before any is pressed.
TEST(MenuNavigate, TheSwitchesShowTheStoredStateFromTheStart) {
    // This is a plain TEST because the fixture opens the level in SetUp, while here the
    // preferences must be written before the screen opens.
    for (const char* stored : {"00", "01"}) {
        SCOPED_TRACE(stored);
        // No "Buttons" preference is set here, so the layout state reaches the screen through the
        // constructor's third argument.
        LevelScreen s(1280, 720, stored);
        s.prefs.setString("Sound", stored);
        s.prefs.setString("Vibro", stored);
        s.Open(2, 3);
        s.Seconds(2.5);
        s.Tap("MenuButton");
        auto caption = [&](const char* entry) {
            return s.Named(entry).child(0)->get<engine::UiText>()->text;
        };
        // The second character carries the state: "01" gives "On" and "00" gives "Off". The same
        // test decides the expected bigButtOn.
        std::string state = stored[1] == '1' ? "On" : "Off";
        EXPECT_EQ(caption("Sound"), "Sound: " + state);
        EXPECT_EQ(caption("Vibro"), "Vibration: " + state);
        EXPECT_EQ(caption("bigButtons"), "Big buttons: " + state);
        EXPECT_EQ(caption("Continue"), "Resume");
        EXPECT_EQ(s.Get<game::MenuNavigate>("Pause").bigButtOn, stored[1] == '1');
    }
}

// Every object the switch moves, by its table of offsets, and back to where it was.
TEST_F(MenuNavigateTest, TheBigButtonSwitchThereAndBackRestoresEveryMovedObject) {
    game::MenuNavigate& m = menu();
    std::vector<std::pair<engine::Object*, engine::Vec3>> before;
    // Each table row holds a pointer to a member of MenuNavigate, so m.*o.object is that member's
    // reference on this menu. Rows whose reference is empty on this screen are skipped, which
    // leaves 8 objects to compare.
    for (const auto& o : game::MenuNavigate::kBigOffsets)
        if (engine::Object* moved = (m.*o.object).get())
            before.emplace_back(moved, moved->transform().position());
    EXPECT_EQ(before.size(), 8u) << "all but the three screens that stand on the field";
    engine::Vec2 fireSize = s.Get<engine::UiRect>("FireButton1").size;
    engine::Vec3 camera = s.Named("Main Camera").transform().position();

    OpenMenu();
    s.Tap("bigButtons");
    EXPECT_TRUE(m.bigButtOn);
    EXPECT_EQ(s.prefs.getString("Buttons"), "01");
    EXPECT_EQ(TextOf("bigButtons"), "Big buttons: On");
    EXPECT_EQ(s.Get<engine::SpriteRenderer>("ConsoleScreen").sprite->name, "console_screen_big");
    EXPECT_FLOAT_EQ(s.Named("Main Camera").transform().position().x, camera.x - 70);
    // The height of the fire button drops by 200 / 1.25 = 160 from the size taken before the
    // switch.
    EXPECT_FLOAT_EQ(s.Get<engine::UiRect>("FireButton1").size->y, fireSize.y - 200 / 1.25f);
    // Child 0 is the standard pressed image and child 1 the big one. The menu is open, so the
    // button is showing its pressed image and the switch has to exchange the two.
    EXPECT_TRUE(s.Named("MenuButton").child(1)->activeSelf()) << "the big pressed image now";
    EXPECT_FALSE(s.Named("MenuButton").child(0)->activeSelf());

    s.Tap("bigButtons");
    EXPECT_FALSE(m.bigButtOn);
    EXPECT_EQ(s.prefs.getString("Buttons"), "00");
    EXPECT_EQ(TextOf("bigButtons"), "Big buttons: Off");
    EXPECT_EQ(s.Get<engine::SpriteRenderer>("ConsoleScreen").sprite->name, "console_screen");
    // Positions are compared approximately, since adding an offset and taking it off again in
    // floating point may leave a rounding difference.
    for (const auto& [moved, at] : before)
        EXPECT_TRUE(approxEqual(moved->transform().position(), at)) << moved->name();
    EXPECT_EQ(s.Get<engine::UiRect>("FireButton1").size, fireSize);
    EXPECT_TRUE(s.Named("MenuButton").child(0)->activeSelf());
}

// The switch goes to the standard layout only from the big one with "Buttons" not "00".
TEST_F(MenuNavigateTest, TheSwitchDirectionFollowsTheLayoutAndThePreference) {
    struct Case {
        bool bigOn;
        const char* buttons;
        bool toBig;
    };
    game::MenuNavigate& m = menu();
    // Only two of the five cases go to the standard layout: big with "01" and big with "zz". Any
    // text but "00" counts there, while the standard layout goes to big whatever is stored.
    for (Case c : {Case{false, "00", true}, Case{false, "01", true}, Case{true, "01", false},
                   Case{true, "00", true}, Case{true, "zz", false}}) {
        SCOPED_TRACE(std::string(c.bigOn ? "big, " : "standard, ") + c.buttons);
        // This sets the flag alone and moves nothing, so the flag and the real positions drift
        // apart from case to case.
        m.bigButtOn = c.bigOn;
        s.prefs.setString("Buttons", c.buttons);
        // The starting point is read anew for each case because the shifts add up: from x the
        // camera goes to x-70, x-140, x-70, x-140 and ends at x-70. A case that is already big
        // still shifts by another -70.
        float x = s.Named("Main Camera").transform().position().x;
        m.bigButtons();
        EXPECT_EQ(m.bigButtOn, c.toBig);
        EXPECT_FLOAT_EQ(s.Named("Main Camera").transform().position().x, x + (c.toBig ? -70 : 70));
    }
}

TEST_F(MenuNavigateTest, ThePressedImagesSwapOnlyWhileOneIsShown) {
    engine::Object& menuButton = s.Named("MenuButton");
    engine::Object& pauseButton = s.Named("PauseButton");
    struct Case {
        bool standard, big;  // shown before
        bool standardAfter, bigAfter;
    };
    // A shown image hands over to its counterpart in both directions, and with neither shown the
    // swap must not light one up, as that would make an idle button look pressed.
    for (Case c : {Case{true, false, false, true}, Case{false, true, true, false},
                   Case{false, false, false, false}}) {
        for (engine::Object* b : {&menuButton, &pauseButton}) {
            b->child(0)->setActive(c.standard);
            b->child(1)->setActive(c.big);
        }
        // One call serves both buttons, although its name speaks only of the menu's.
        menu().SwitchBSMenuButton();
        for (engine::Object* b : {&menuButton, &pauseButton}) {
            EXPECT_EQ(b->child(0)->activeSelf(), c.standardAfter) << b->name();
            EXPECT_EQ(b->child(1)->activeSelf(), c.bigAfter) << b->name();
        }
    }
}

TEST_F(MenuNavigateTest, TheBackKeyAsksTheExitQuestionFrameAfterFrameWhileHeld) {
    engine::InputFrame back;
    back.buttons = engine::bit(Button::Back);
    // The frame stays in force until another is set, so the key counts as held through the
    // following Frames calls.
    s.world.input().setFrame(back);
    s.Frames(1);
    EXPECT_TRUE(Shown("menuAreUSure") && Shown("menuBackground"));
    EXPECT_FALSE(Shown("menuUI") || Usable("PauseButton"));
    EXPECT_TRUE(pause().paused);
    // The question is hidden by hand so that its return one frame later can only come from the key
    // still being down.
    s.Named("menuAreUSure").setActive(false);
    s.Frames(1);
    EXPECT_TRUE(Shown("menuAreUSure")) << "held, it asks again";
    // The key is let go before "No" is tapped; while held it would bring the question back. "No"
    // then leads to the menu, although the menu was not open before.
    s.world.input().setFrame({});
    s.Tap("No");
    EXPECT_TRUE(Shown("menuUI"));
}

TEST_F(MenuNavigateTest, TheBackKeyDoesNothingOverTheOfferTheLoadingPictureOrAFinishedLevel) {
    for (const char* situation : {"offer", "loading", "over"}) {
        SCOPED_TRACE(situation);
        std::string what = situation;
        if (what == "offer") menu().menuADS->setActive(true);
        if (what == "loading") menu().Loading->setActive(true);
        if (what == "over") shared().gameOverState = true;
        s.Press(Button::Back);
        EXPECT_FALSE(Shown("menuAreUSure"));
        EXPECT_FALSE(pause().paused);
        // All three situations are undone after each pass, so the next one is tested alone and not
        // hidden behind the one before.
        menu().menuADS->setActive(false);
        menu().Loading->setActive(false);
        shared().gameOverState = false;
    }
}

TEST_F(MenuNavigateTest, ThePadsMenuButtonPressesTheMenuButton) {
    s.Press(Button::Menu);
    EXPECT_TRUE(Shown("menuUI"));
    // An open menu makes the pause button unusable, and the pause key is bound by that too, so the
    // game stays paused.
    s.Press(Button::Pause);
    EXPECT_TRUE(pause().paused) << "P cannot resume while the menu holds the pause button";
    s.Press(Button::Menu);
    EXPECT_FALSE(Shown("menuUI"));
}

// M (the pad's Start) opens the menu; the arrows and Enter work its entries and questions,
// each question starting on "No"; the pad's B is the back key.
TEST_F(MenuNavigateTest, KeysAndAPadWorkTheMenu) {
    engine::Ui& ui = s.world.ui();
    s.Press(Button::Menu);
    ASSERT_TRUE(Shown("menuUI"));
    EXPECT_EQ(ui.selected(), &s.Button("Continue"));
    s.Press(Button::NavDown);  // the first key shows the highlight
    s.Press(Button::NavDown);
    EXPECT_EQ(ui.selected(), &s.Button("PlayAgain"));
    s.Press(Button::Submit);
    ASSERT_TRUE(Shown("menuPlayLevelAgain"));
    // The question needs a frame after it opens before its "No" is selected.
    s.Frames(1);
    EXPECT_EQ(ui.selected(), &s.Button("No"));
    s.Press(Button::Submit);
    EXPECT_TRUE(Shown("menuUI"));
    EXPECT_EQ(s.world.sceneIndex(), game::scenes::kLevel);
    // Cancel is held for one frame and released for the next. The question must then be up with
    // "No" selected again, so a stray Submit would not leave the game.
    engine::InputFrame b;
    b.buttons = engine::bit(Button::Cancel);
    s.world.input().setFrame(b);
    s.Frames(1);
    s.world.input().setFrame({});
    s.Frames(1);
    EXPECT_TRUE(Shown("menuAreUSure")) << "B asks the exit question";
    EXPECT_EQ(ui.selected(), &s.Button("No"));
}

// The back key over the chooser asks the exit question alone, and "no" brings the chooser back.
TEST(MenuNavigateChooser, TheExitQuestionStandsAloneOverTheChooser) {
    LevelScreen s(1280, 720);
    // Opened with 0 in place of a level, the screen ends up in the chooser; the ASSERT after the
    // wait confirms this before the back key is tried.
    s.Open(2, 0, false);
    s.Seconds(3);
    ASSERT_TRUE(s.Find("menuChangeLevel"));
    s.Press(Button::Back);
    EXPECT_TRUE(s.Find("menuAreUSure"));
    EXPECT_FALSE(s.Find("menuChangeLevel") || s.Find("ButtonsForPeople") || s.Find("menuUI"));
    s.Tap("No");
    // "No" goes back to what the question covered. Here that is the chooser with its buttons, and
    // menuUI must stay hidden.
    EXPECT_TRUE(s.Find("menuChangeLevel") && s.Find("ButtonsForPeople"));
    EXPECT_FALSE(s.Find("menuAreUSure") || s.Find("menuUI"));
}

}  // namespace

namespace {

// When the tally's panel shows, the menu and pause buttons are done with and the opening's
// cartridges turn black.
TEST(DisableMenuPause, TheTallyEndsTheMenuAndPauseButtons) {
    LevelScreen s(1280, 720);
    s.Open(1, 1);
    s.Seconds(2.5);
    // Both buttons must be usable first, or the check after the tally would pass without anything
    // having changed.
    ASSERT_TRUE(s.Button("MenuButton").interactable && s.Button("PauseButton").interactable);
    // With no enemies left to come the level ends, and 2.2 seconds are enough for the score panel
    // to appear.
    shared().aiCount = 0;
    s.Seconds(2.2);
    ASSERT_TRUE(s.Find("ScreenScore"));
    EXPECT_FALSE(s.Button("MenuButton").interactable || s.Button("PauseButton").interactable);
    for (const char* cartridge : {"Cartridge Left", "Cartridge", "Cartridge Right"})
        EXPECT_EQ(s.Get<engine::SpriteRenderer>(cartridge).color, engine::Color::black())
            << cartridge;
}

}  // namespace
