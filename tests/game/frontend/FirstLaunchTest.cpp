// A player's first launches, from an empty preferences file, through the screens as the
// app shows them.
#include <gtest/gtest.h>

#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/TempDir.h"

namespace {

using testing_support::FrontEndRun;
namespace scenes = game::scenes;

TEST(FirstLaunch, FromTheConsentThroughTheSecondWorldsChooserIntoPlay) {
    testing_support::TempDir dir;
    // These preferences are backed by a file, so a second object opened on the same path can show
    // what was really written.
    engine::Preferences prefs((dir / "preferences").string());
    engine::Device device;
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    run.seconds(2);
    ASSERT_TRUE(run.shown("PP"));
    run.tap("OK");
    run.seconds(1.05);
    ASSERT_EQ(run.scene(), scenes::kSplash);
    EXPECT_TRUE(run.shown("EngSplash"));
    // The splash opens about 1 s after OK, so it has been up for roughly 2.95 s here and 3.1 s
    // after the next wait, either side of its three seconds.
    run.seconds(2.9);
    ASSERT_EQ(run.scene(), scenes::kSplash);
    run.seconds(0.15);
    ASSERT_EQ(run.scene(), scenes::kMainMenu);
    EXPECT_EQ(run.text("PassedPercent"), "0%");
    EXPECT_EQ(run.text("Hiscore"), "20 000");
    EXPECT_EQ(run.text("SoundText"), "On");
    EXPECT_EQ(run.text("VibroText"), "On");
    EXPECT_FALSE(run.shown("RateMessage"));
    run.tap("2");
    run.frame();
    EXPECT_EQ(run.scene(), scenes::kLevel);
    EXPECT_EQ(game::shared().currWorld, "2");
    EXPECT_TRUE(run.shown("menuChangeLevel")) << "the level screen opens as the chooser";
    run.seconds(3);  // the cartridge drops into the console
    run.tap("1");
    run.seconds(2.5);
    EXPECT_EQ(game::shared().currLevel, 1);
    EXPECT_TRUE(game::shared().LevelSelected);
    EXPECT_TRUE(run.shown("Scripts")) << "level 1 of world 2 plays";
    // The first preferences object is still alive here, so the values must have reached the file
    // during play and not only when that object is destroyed.
    engine::Preferences stored((dir / "preferences").string());
    EXPECT_EQ(stored.getInt(game::prefs::kAccepted), 1);
    EXPECT_EQ(stored.getInt(game::prefs::kGameLaunch), 1);
}

TEST(FirstLaunch, LaterLaunchesPassTheConsentAtOnceAndTheFourthAsksForARating) {
    testing_support::TempDir dir;
    engine::Device device;
    {
        engine::Preferences prefs((dir / "preferences").string());
        FrontEndRun run(prefs, device);
        run.open(scenes::kConsent);
        run.tap("OK");
        // One second of waiting after OK and three of splash make 4 s; the rest is margin.
        run.seconds(4.2);
        ASSERT_EQ(run.scene(), scenes::kMainMenu);
    }
    // The launch above was the first, so the loop variable equals the launch count. Each pass
    // builds new preferences from the file, as a restarted app would, and the fifth shows that the
    // prompt does not come back on the launch after it.
    for (int launch = 2; launch <= 5; ++launch) {
        engine::Preferences prefs((dir / "preferences").string());
        FrontEndRun run(prefs, device);
        run.open(scenes::kConsent);
        run.frame();
        EXPECT_EQ(run.scene(), scenes::kSplash) << "launch " << launch;
        run.seconds(3.05);
        ASSERT_EQ(run.scene(), scenes::kMainMenu) << "launch " << launch;
        EXPECT_EQ(run.shown("RateMessage"), launch == 4) << "launch " << launch;
    }
}

}  // namespace
