// The main menu: what it shows at its start, its switches, its exit question, the back key,
// the world buttons, and what it makes of stored values it cannot use.
#include <gtest/gtest.h>

#include <functional>

#include "engine/audio/Audio.h"
#include "engine/render/Camera.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/UiNavGroup.h"
#include "game/content/Assets.h"
#include "game/frontend/InitializeMenu.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/GameWorld.h"
#include "tests/support/TempDir.h"

namespace {

using engine::Button;
using game::InitializeMenu;
using testing_support::FrontEndRun;
namespace keys = game::prefs;
namespace scenes = game::scenes;

class MainMenu : public ::testing::Test {
protected:
    engine::Preferences prefs;
    engine::Device device;
};

TEST_F(MainMenu, AFreshInstallShowsNoProgressTheFloorScoreAndSoundAndVibrationOn) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    EXPECT_EQ(run.text("PassedPercent"), "0%");
    EXPECT_EQ(run.text("Hiscore"), "20 000");
    EXPECT_EQ(run.text("SoundText"), "On");
    EXPECT_EQ(run.text("VibroText"), "On");
    // The switches are stored as text, "01" for on and "00" for off, and opening the menu writes
    // the default when nothing is stored.
    EXPECT_EQ(prefs.getString(keys::kSound), "01");
    EXPECT_EQ(prefs.getString(keys::kVibro), "01");
    EXPECT_EQ(prefs.getInt(keys::kGameLaunch), 1);
    EXPECT_FLOAT_EQ(run.world().audio().masterVolume(), 1);
    EXPECT_TRUE(device.landscape);
}

TEST(MenuFigures, TheProgressIsCutNotRoundedAndTheScoreHasAFloor) {
    // The figure is levels / 175 * 100, cut to four characters at most. 50 levels give 28.571,
    // shown as 28.5% where rounding would give 28.6%; 87 give 49.714, shown as 49.7%.
    const std::pair<int, const char*> passed[] = {{0, "0%"},      {1, "0.57%"},  {2, "1.14%"},
                                                  {35, "20%"},    {50, "28.5%"}, {87, "49.7%"},
                                                  {174, "99.4%"}, {175, "100%"}};
    for (auto [levels, shown] : passed)
        EXPECT_EQ(InitializeMenu::PassedText(levels), shown) << levels;
    std::string full;
    // The optional second argument receives the digits before the cut.
    InitializeMenu::PassedText(1, &full);
    EXPECT_EQ(full, "0.5714285") << "1 / 175 * 100 in single precision";
    // Up to 20000 the floor text with its space is shown; above it the number is written without
    // grouping, so 20001 has no space.
    EXPECT_EQ(InitializeMenu::HiScoreText(0), "20 000");
    EXPECT_EQ(InitializeMenu::HiScoreText(20000), "20 000");
    EXPECT_EQ(InitializeMenu::HiScoreText(20001), "20001");
}

struct StoredCase {
    const char* what;
    // Runs before the game is started, because the menu reads the stored values when it opens.
    std::function<void(engine::Preferences&)> store;
    const char* passed;
    const char* hiScore;
    const char* sound;
    const char* vibro;
    int launchesAfter;
};

class StoredValues : public ::testing::TestWithParam<StoredCase> {};

// Values of the wrong type or out of range read sanely, and nothing breaks.
TEST_P(StoredValues, AreShownSanely) {
    engine::Preferences prefs;
    engine::Device device;
    GetParam().store(prefs);
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    run.seconds(0.2);
    EXPECT_EQ(run.text("PassedPercent"), GetParam().passed);
    EXPECT_EQ(run.text("Hiscore"), GetParam().hiScore);
    EXPECT_EQ(run.text("SoundText"), GetParam().sound);
    EXPECT_EQ(run.text("VibroText"), GetParam().vibro);
    EXPECT_EQ(prefs.getInt(keys::kGameLaunch), GetParam().launchesAfter);
    // No case brings the launch count to 4, the launch that asks for a rating, so a prompt here
    // would mean that a stored count was misread.
    EXPECT_FALSE(run.shown("RateMessage"));
}

// Counts out of range are held to the nearest sensible value: 9999 levels show as 100%, -3 as 0%,
// and a launch count of -5 becomes 1 after this launch, not -4.
INSTANTIATE_TEST_SUITE_P(
    MainMenu, StoredValues,
    ::testing::Values(StoredCase{"more levels than there are",
                                 [](auto& p) { p.setInt(keys::kPassedLevels, 9999); }, "100%",
                                 "20 000", "On", "On", 1},
                      StoredCase{"fewer than none",
                                 [](auto& p) { p.setInt(keys::kPassedLevels, -3); }, "0%", "20 000",
                                 "On", "On", 1},
                      StoredCase{"a text where a count belongs",
                                 [](auto& p) {
                                     // A text under a number's key is not converted, even when it
                                     // consists of digits: "12" reads as no levels and "99999" as
                                     // no score, which gives the floor.
                                     p.setString(keys::kPassedLevels, "12");
                                     p.setString(keys::kHiScore, "99999");
                                 },
                                 "0%", "20 000", "On", "On", 1},
                      StoredCase{"flags that are neither on nor off read as on",
                                 [](auto& p) {
                                     // Two ways to be unreadable: a text that is neither flag, and
                                     // a number under a key that should hold text. Both fall back
                                     // to on.
                                     p.setString(keys::kSound, "zz");
                                     p.setInt(keys::kVibro, 1);
                                 },
                                 "0%", "20 000", "On", "On", 1},
                      StoredCase{"flags stored off",
                                 [](auto& p) {
                                     p.setString(keys::kSound, "00");
                                     p.setString(keys::kVibro, "00");
                                 },
                                 "0%", "20 000", "Off", "Off", 1},
                      StoredCase{"a launch count below zero counts from zero",
                                 [](auto& p) { p.setInt(keys::kGameLaunch, -5); }, "0%", "20 000",
                                 "On", "On", 1},
                      StoredCase{"a launch count that is a text",
                                 [](auto& p) { p.setString(keys::kGameLaunch, "x"); }, "0%",
                                 "20 000", "On", "On", 1},
                      StoredCase{"a high score and progress of a long game",
                                 [](auto& p) {
                                     p.setInt(keys::kHiScore, 123400);
                                     p.setInt(keys::kPassedLevels, 87);
                                 },
                                 "49.7%", "123400", "On", "On", 1}));

// The repair must touch only what cannot be read: "zz" is rewritten as "01", while a valid "00" is
// the player's choice and has to survive the menu's opening.
TEST_F(MainMenu, RepairsFlagsItCannotReadAndLeavesFlagsThatAreOff) {
    prefs.setString(keys::kSound, "zz");
    prefs.setString(keys::kVibro, "00");
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    EXPECT_EQ(prefs.getString(keys::kSound), "01");
    EXPECT_EQ(prefs.getString(keys::kVibro), "00");
}

TEST_F(MainMenu, StoredProgressIsReadOncePerRunOfTheApp) {
    prefs.setInt(keys::kHiScore, 30000);
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    // Changed behind the menu's back between two openings in one run. The second opening keeps the
    // values first read, so neither 50000 nor the 28.5% of 50 levels appears.
    prefs.setInt(keys::kHiScore, 50000);
    prefs.setInt(keys::kPassedLevels, 50);
    run.open(scenes::kMainMenu);
    EXPECT_EQ(run.text("Hiscore"), "30000");
    EXPECT_EQ(run.text("PassedPercent"), "0%");
}

TEST_F(MainMenu, TheSwitchesTurnSoundAndVibrationOffAndOnAgain) {
    // Declared before the run that is handed its address, so it is destroyed after it.
    testing_support::HeardSounds sounds;
    FrontEndRun run(prefs, device, 1280, 720, &sounds);
    run.open(scenes::kMainMenu);
    run.tap("Sound");
    EXPECT_EQ(run.text("SoundText"), "Off");
    EXPECT_EQ(prefs.getString(keys::kSound), "00");
    EXPECT_FLOAT_EQ(run.world().audio().masterVolume(), 0);
    run.tap("Sound");
    EXPECT_EQ(run.text("SoundText"), "On");
    EXPECT_FLOAT_EQ(run.world().audio().masterVolume(), 1);
    run.tap("Vibro");
    EXPECT_EQ(run.text("VibroText"), "Off");
    EXPECT_EQ(prefs.getString(keys::kVibro), "00");
    run.tap("Vibro");
    EXPECT_EQ(prefs.getString(keys::kVibro), "01");
    EXPECT_TRUE(sounds.heard(game::sfx::kMenuSelect)) << "every button clicks";
}

TEST_F(MainMenu, ANarrowScreenPullsTheCameraBackAndAWideOneKeepsIt) {
    // The shapes are 1.33, 1.5 and 1.78 wide to one high. The camera moves only for the first, so
    // 1080x720 pins the near side of the limit: exactly 1.5 still counts as wide.
    for (auto [w, h, moved] : {std::tuple{1024, 768, true}, std::tuple{1080, 720, false},
                               std::tuple{1280, 720, false}}) {
        engine::Preferences fresh;
        FrontEndRun run(fresh, device, w, h);
        run.open(scenes::kMainMenu);
        engine::Camera* camera = run.world().find("Main Camera")->get<engine::Camera>();
        EXPECT_FLOAT_EQ(camera->orthoSize, moved ? InitializeMenu::kNarrowOrthoSize : 960.f) << w;
        if (moved) {
            EXPECT_FLOAT_EQ(camera->transform().position().z, -100);
        }
    }
}

TEST_F(MainMenu, TheBackKeyOpensAndClosesTheExitQuestionWhoseYesQuitsWithEverythingStored) {
    testing_support::TempDir dir;
    // Kept outside the block so that it is still alive when the file is read again below; what is
    // found there was stored by the time of quitting, not by this object's destruction.
    engine::Preferences stored((dir / "prefs").string());
    {
        FrontEndRun run(stored, device);
        run.open(scenes::kMainMenu);
        run.press(Button::Back);
        EXPECT_TRUE(run.shown("ExitFromGame"));
        run.press(Button::Back);
        EXPECT_FALSE(run.shown("ExitFromGame"));
        run.tap("ExitButton");
        run.tap("No");
        EXPECT_FALSE(run.shown("ExitFromGame"));
        EXPECT_FALSE(device.quitRequested);
        // Gives the run a change to store, so the file read afterwards must hold "00" and not the
        // default.
        run.tap("Sound");
        run.tap("ExitButton");
        run.tap("Yes");
        EXPECT_TRUE(device.quitRequested);
    }
    engine::Preferences reread((dir / "prefs").string());
    EXPECT_EQ(reread.getString(keys::kSound), "00");
    EXPECT_EQ(reread.getInt(keys::kGameLaunch), 1);
}

TEST_F(MainMenu, TheBackKeyHeardWhileTheGameStandsPausedStillToggles) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    // With a time scale of 0 no game time passes, so the back key must be handled by something
    // that does not wait on scaled time.
    run.world().time().setTimeScale(0);  // as left by the level screen's other-world entry
    run.press(Button::Back);
    EXPECT_TRUE(run.shown("ExitFromGame"));
}

TEST_F(MainMenu, AWorldButtonOpensThatWorldsLevelChooser) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    // The world button must clear this flag, or the level screen would still take a level as
    // chosen instead of opening its chooser.
    game::shared().LevelSelected = true;  // a level was being played before
    run.tap("2");
    EXPECT_EQ(run.scene(), scenes::kLevel);
    EXPECT_EQ(game::shared().currWorld, "2");
    EXPECT_FALSE(game::shared().LevelSelected);
    run.frame();
    EXPECT_TRUE(run.shown("menuChangeLevel"));
}

TEST_F(MainMenu, KeysWalkTheMenuInReadingOrderAndPressWhatIsHighlighted) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    run.frame();
    // Nothing may be selected, so a null selection becomes "none" and fails the comparison instead
    // of crashing the test.
    auto highlighted = [&] {
        engine::UiButton* b = run.world().ui().selected();
        return b ? b->object().name() : std::string("none");
    };
    EXPECT_EQ(highlighted(), "1") << "the first cartridge in view";
    // The first key press only makes the highlight visible and leaves it on "1"; the second moves
    // it to "2".
    run.press(Button::NavRight);  // shows the highlight
    run.press(Button::NavRight);
    EXPECT_EQ(highlighted(), "2");
    run.press(Button::NavDown);
    EXPECT_EQ(highlighted(), "Vibro");
    run.press(Button::NavRight);
    EXPECT_EQ(highlighted(), "Construct");
    run.press(Button::NavRight);
    EXPECT_EQ(highlighted(), "ExitButton");
    run.press(Button::Submit);
    EXPECT_TRUE(run.shown("ExitFromGame"));
    run.frame();
    // The question takes the highlight when it opens and puts it on "No", so pressing Submit again
    // by habit does not quit the game.
    EXPECT_EQ(highlighted(), "No");
    run.press(Button::Cancel);  // a pad's B is the back key here
    EXPECT_FALSE(run.shown("ExitFromGame"));
    run.frame();
    // Closing the question gives the highlight back to the button that opened it, so key users
    // carry on from where they were.
    EXPECT_EQ(highlighted(), "ExitButton");
}

}  // namespace
