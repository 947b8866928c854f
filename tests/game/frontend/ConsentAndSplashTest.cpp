// The way into the game: the consent screen, its OK and its policy link, the splash screen
// in the device's language, and the one immersive-mode object.
#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/render/ui/UiButton.h"
#include "engine/storage/Preferences.h"
#include "game/frontend/GameLinks.h"
#include "game/frontend/ImmersiveModeEnabler.h"
#include "game/frontend/LoadGame.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "game/frontend/SplashLoad.h"
#include "game/localisation/Localisation.h"
#include "tests/support/FrontEndWorld.h"

namespace {

using engine::Button;
using game::Languages;
using testing_support::FrontEndRun;
namespace scenes = game::scenes;

// Each test gets its own empty preferences and device. Both outlive the run built on them, so a
// test can store values before the launch and read what the game stored or asked of the device
// afterwards.
class Consent : public ::testing::Test {
protected:
    engine::Preferences prefs;
    engine::Device device;
};

TEST_F(Consent, AFirstLaunchStoresNoConsentAndWaitsForThePlayer) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    // The key is checked apart from its value, which tells a stored 0 from an answer that was
    // never written.
    EXPECT_TRUE(prefs.hasKey(game::prefs::kAccepted));
    EXPECT_EQ(prefs.getInt(game::prefs::kAccepted), 0);
    run.seconds(5);
    EXPECT_EQ(run.scene(), scenes::kConsent);
    EXPECT_TRUE(run.shown("PP"));
}

TEST_F(Consent, OkPressedTwiceAcceptsOnceAndOpensTheSplashOnceASecondLater) {
    testing_support::LogCapture log;
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    run.tap("OK");
    EXPECT_EQ(prefs.getInt(game::prefs::kAccepted), 1);
    // The second tap comes 0.5 s after the first. At 0.9 s the consent screen is still up and at
    // 1.1 s the splash has replaced it, so the wait runs from the first tap; a wait restarted by
    // the second would end at 1.5 s.
    run.seconds(0.5);
    run.tap("OK");  // held off: nothing more happens
    run.seconds(0.4);
    EXPECT_EQ(run.scene(), scenes::kConsent);
    run.seconds(0.2);
    EXPECT_EQ(run.scene(), scenes::kSplash);
    // This runs on to 2.1 s, past the 1.5 s at which a load started by the second tap would come,
    // so a repeated load would show as a second line in the log.
    run.seconds(1);
    EXPECT_EQ(std::count_if(log.lines.begin(), log.lines.end(),
                            [](const std::string& l) {
                                return l.find("scene 3 (splash) loaded") != std::string::npos;
                            }),
              1);
}

TEST_F(Consent, OnceAcceptedTheNextLaunchPassesStraightToTheSplash) {
    prefs.setInt(game::prefs::kAccepted, 1);
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    EXPECT_FALSE(run.shown("PP"));
    run.frame();
    EXPECT_EQ(run.scene(), scenes::kSplash);
}

TEST_F(Consent, ThePolicyButtonOpensThePolicyPageOfTheSettingsAsOftenAsAsked) {
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    run.tap("PolicyButton");
    run.tap("PolicyButton");
    // The expected page is read from the game's own assets, so the test follows the settings when
    // they change. The prefix check also rules out an empty link, which would otherwise compare
    // equal to an empty opened address.
    std::string page = game::GameLinks::Load(engine::Resources(BRICKFIRE_ASSET_DIR)).privacyPolicy;
    EXPECT_EQ(page.rfind("https://", 0), 0u);
    // Unlike OK, this button has no hold-off: two taps give two openings, and neither counts as
    // consent.
    EXPECT_EQ(device.openedUrls, (std::vector<std::string>{page, page}));
    EXPECT_EQ(prefs.getInt(game::prefs::kAccepted), 0);
}

TEST_F(Consent, KeysReachTheNoticeAndTheBackKeyLeavesWithoutConsent) {
    {
        FrontEndRun run(prefs, device);
        run.open(scenes::kConsent);
        run.press(Button::NavDown);  // shows the highlight, on OK
        run.press(Button::Submit);
        EXPECT_EQ(prefs.getInt(game::prefs::kAccepted), 1);
    }
    // The first run left 1 here, which would make the second launch pass the consent screen before
    // the back key could be tried.
    prefs.setInt(game::prefs::kAccepted, 0);
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    run.press(Button::Back);
    EXPECT_TRUE(device.quitRequested);
    EXPECT_EQ(prefs.getInt(game::prefs::kAccepted), 0);
}

// A language code the device reports, with the language and picture it must lead to. The two are
// separate because Ukrainian has its own texts but shares the Russian picture, while "ja" falls
// back to English.
struct SplashCase {
    const char* device;
    Languages language;
    bool russianPicture;
};

class Splash : public ::testing::TestWithParam<SplashCase> {};

TEST_P(Splash, ShowsThePictureOfTheDevicesLanguageForThreeSeconds) {
    engine::Preferences prefs;
    engine::Device device;
    device.setLanguageCode(GetParam().device);
    FrontEndRun run(prefs, device);
    run.open(scenes::kSplash);
    EXPECT_EQ(game::Localisation::CurrentLanguage, GetParam().language);
    EXPECT_EQ(run.shown("RuSplash"), GetParam().russianPicture);
    EXPECT_EQ(run.shown("EngSplash"), !GetParam().russianPicture);
    EXPECT_TRUE(device.runsInBackground);
    // The two waits bracket the three seconds: still the splash at 2.9 s, the main menu by 3.1 s.
    run.seconds(2.9);
    EXPECT_EQ(run.scene(), scenes::kSplash);
    run.seconds(0.2);
    EXPECT_EQ(run.scene(), scenes::kMainMenu);
}

INSTANTIATE_TEST_SUITE_P(Languages, Splash,
                         ::testing::Values(SplashCase{"ru", Languages::Russian, true},
                                           SplashCase{"uk", Languages::Ukrainian, true},
                                           SplashCase{"be", Languages::Russian, true},
                                           SplashCase{"it", Languages::Italian, false},
                                           SplashCase{"ja", Languages::English, false},
                                           SplashCase{"en", Languages::English, false}));

TEST(StartUp, OneImmersiveModeObjectLivesThroughEveryScreen) {
    engine::Preferences prefs;
    engine::Device device;
    prefs.setInt(game::prefs::kAccepted, 1);
    FrontEndRun run(prefs, device);
    run.open(scenes::kConsent);
    run.seconds(3.5);  // consent, splash, main menu
    EXPECT_EQ(run.scene(), scenes::kMainMenu);
    ASSERT_NE(run.world().find("ImmersiveMode"), nullptr);
    run.open(scenes::kConsent);  // a second consent screen brings a second copy
    run.frame();
    int copies = 0;
    // A copy already marked for destruction can still be among the roots, so only those not marked
    // are counted.
    for (const auto& root : run.world().roots())
        if (root->name() == "ImmersiveMode" && !root->destroyRequested()) ++copies;
    EXPECT_EQ(copies, 1);
}

TEST(StartUp, LoadGameOpensTheSplashWhenItIsCreated) {
    engine::Preferences prefs;
    engine::Device device;
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    run.world().create("Loader").add<game::LoadGame>();
    run.frame();
    EXPECT_EQ(run.scene(), scenes::kSplash);
}

}  // namespace
