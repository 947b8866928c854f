// The consent screen, the splash and the main menu keep every control whole, inside the
// frame and apart from each other, at every shape of screen, and when the window changes
// shape while they are up.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "game/ads/AdOverlay.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"
#include "tests/support/ScreenLayout.h"

namespace {

using testing_support::FrontEndRun;
using testing_support::kScreenShapes;
using testing_support::LayoutFaults;
using testing_support::ScreenShape;

struct ScreenCase {
    const char* name;
    int scene;
    std::function<void(FrontEndRun&)> open;  // what is up on the screen
    std::function<void(engine::Preferences&)> store = {};
};

class FrontEndLayout
    : public ::testing::TestWithParam<std::tuple<ScreenCase, ScreenShape, const char*>> {};

TEST_P(FrontEndLayout, KeepsEveryControlWholeAndApart) {
    const auto& [screen, shape, language] = GetParam();
    engine::Preferences prefs;
    engine::Device device;
    device.setLanguageCode(language);
    if (screen.store) screen.store(prefs);
    FrontEndRun run(prefs, device, shape.width, shape.height);
    run.open(screen.scene);
    run.frame();
    if (screen.open) screen.open(run);
    EXPECT_THAT(LayoutFaults(run.world(), shape), ::testing::IsEmpty());
    // The window takes every other shape while the screen is up.
    for (const ScreenShape& other : kScreenShapes)
        EXPECT_THAT(LayoutFaults(run.world(), other), ::testing::IsEmpty())
            << "resized to " << other.name;
}

const ScreenCase kScreens[] = {
    {"consent", game::scenes::kConsent, {}},
    {"splash", game::scenes::kSplash, {}},
    {"main menu", game::scenes::kMainMenu, {}},
    {"main menu with its banner", game::scenes::kMainMenu,
     [](FrontEndRun& run) {
         run.seconds(1.5);  // the banner has loaded
         game::AdOverlay* ads = game::AdOverlay::Of(run.world());
         ASSERT_TRUE(ads && ads->bannersShown() == 1);
     }},
    {"main menu at the last worlds", game::scenes::kMainMenu,
     [](FrontEndRun& run) {
         run.tap("RightArrow");
         run.tap("RightArrow");
     }},
    {"exit question", game::scenes::kMainMenu, [](FrontEndRun& run) { run.tap("ExitButton"); }},
    {"rate prompt",
     game::scenes::kMainMenu,
     {},
     [](engine::Preferences& p) { p.setInt(game::prefs::kGameLaunch, 3); }},
    {"a long high score",
     game::scenes::kMainMenu,
     {},
     [](engine::Preferences& p) {
         p.setInt(game::prefs::kHiScore, 2147483647);
         p.setInt(game::prefs::kPassedLevels, 174);
     }},
};

std::string CaseName(
    const ::testing::TestParamInfo<std::tuple<ScreenCase, ScreenShape, const char*>>& p) {
    std::string name = std::string(std::get<0>(p.param).name) + "_" + std::get<1>(p.param).name +
                       "_" + std::get<2>(p.param);
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Screens, FrontEndLayout,
                         ::testing::Combine(::testing::ValuesIn(kScreens),
                                            ::testing::ValuesIn(kScreenShapes),
                                            ::testing::Values("en")),
                         CaseName);

// Every language's texts, laid out at every shape (each case resizes through them all).
INSTANTIATE_TEST_SUITE_P(
    Languages, FrontEndLayout,
    ::testing::Combine(::testing::ValuesIn(kScreens), ::testing::Values(kScreenShapes[0]),
                       ::testing::Values("ru", "uk", "it", "pt", "cs", "de", "es", "fr", "zh")),
    CaseName);

}  // namespace
