// The rate prompt of the main menu: which runs of the app show it, what its answers do,
// and the star-rating panel.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/frontend/Rate.h"
#include "game/frontend/SceneIndex.h"
#include "tests/support/FrontEndWorld.h"

namespace {

using engine::Button;
using testing_support::FrontEndRun;
namespace keys = game::prefs;
namespace scenes = game::scenes;

// One run of the app that reaches the main menu; true when it showed the prompt.
bool LaunchShowsPrompt(engine::Preferences& prefs, engine::Device& device) {
    // Each call builds a new run and drops it on return. Only what the caller's preferences and
    // device hold carries over, which is how the launch count grows from one call to the next.
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    return run.shown("RateMessage");
}

TEST(RatePrompt, ShowsOnTheFourthEleventhAndTwentyFirstCountedRun) {
    engine::Preferences prefs;
    engine::Device device;
    std::vector<int> shownOn;
    // The prompt is left unanswered each time it shows, so the game stays unrated and all 25
    // launches are counted.
    for (int launch = 1; launch <= 25; ++launch)
        if (LaunchShowsPrompt(prefs, device)) shownOn.push_back(launch);
    EXPECT_EQ(shownOn, (std::vector<int>{4, 11, 21}));
    EXPECT_EQ(prefs.getInt(keys::kGameLaunch), 25);
}

TEST(RatePrompt, ShowsOncePerRunAndTheRunIsCountedOnce) {
    engine::Preferences prefs;
    engine::Device device;
    // Three runs are already stored, so opening the main menu makes this the fourth, one of those
    // that show the prompt.
    prefs.setInt(keys::kGameLaunch, 3);
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    EXPECT_TRUE(run.shown("RateMessage"));
    run.tap("NoBtn");
    EXPECT_FALSE(run.shown("RateMessage"));
    run.open(scenes::kMainMenu);  // back from a level in the same run
    EXPECT_FALSE(run.shown("RateMessage"));
    EXPECT_EQ(prefs.getInt(keys::kGameLaunch), 4);
    EXPECT_EQ(prefs.getInt(keys::kGameIsRated), 0) << "declining only closes it";
}

TEST(RatePrompt, YesOpensTheStorePageAndThePromptNeverReturns) {
    for (bool storeApp : {false, true}) {
        engine::Preferences prefs;
        engine::Device device;
        device.storeApp = storeApp;
        // The next run is the eleventh, which shows the prompt.
        prefs.setInt(keys::kGameLaunch, 10);
        {
            // The block ends this run before its results are read, so the later launch starts from
            // stored data alone.
            FrontEndRun run(prefs, device);
            run.open(scenes::kMainMenu);
            run.tap("YesBtn");
            EXPECT_FALSE(run.shown("RateMessage"));
        }
        ASSERT_EQ(device.openedUrls.size(), 1u);
        const std::string& page = device.openedUrls[0];
        // rfind with position 0 can match only at the start, so both branches test how the address
        // begins. A device with a store app gets the app's own scheme, any other a web page.
        if (storeApp)
            EXPECT_EQ(page.rfind("market://details?id=", 0), 0u) << page;
        else
            EXPECT_EQ(page.rfind("https://", 0), 0u) << "no store app on the desktop: " << page;
        EXPECT_EQ(prefs.getInt(keys::kGameIsRated), 1);
        // An unrated game would show the prompt on the next launch, the 21st. Here it stays away
        // and the count stays at 20, so the rating is what stops both.
        prefs.setInt(keys::kGameLaunch, 20);
        EXPECT_FALSE(LaunchShowsPrompt(prefs, device));
        EXPECT_EQ(prefs.getInt(keys::kGameLaunch), 20) << "a rated game counts no more runs";
    }
}

TEST(RatePrompt, TheBackKeyClosesThePromptAndNothingElse) {
    engine::Preferences prefs;
    engine::Device device;
    prefs.setInt(keys::kGameLaunch, 3);
    FrontEndRun run(prefs, device);
    run.open(scenes::kMainMenu);
    // The first press is used up by the prompt; only the second, with the prompt gone, reaches the
    // main menu and opens its exit question.
    run.press(Button::Back);
    EXPECT_FALSE(run.shown("RateMessage"));
    EXPECT_FALSE(run.shown("ExitFromGame"));
    run.press(Button::Back);
    EXPECT_TRUE(run.shown("ExitFromGame"));
}

// Builds the star panel by hand inside an opened main menu: a Rate with an animator and five
// hidden stars, so that its methods can be called directly and the back key still arrives through
// the run.
class StarPanel : public ::testing::Test {
protected:
    StarPanel() : run(prefs, device) {
        run.open(scenes::kMainMenu);
        engine::Object& o = run.world().create("Rate");
        rate = &o.add<game::Rate>();
        animator = &o.add<engine::Animator>();
        rate->animation = engine::refOf(animator);
        rate->storeWeb = "https://store.example/details?id=game";
        for (int i = 0; i < 5; ++i) {
            engine::Object& star = run.world().create("Star", &o);
            star.setActive(false);
            rate->stars.push_back(star.ref());
        }
    }
    int lit() const {
        int n = 0;
        for (const auto& star : rate->stars)
            n += star->activeSelf() ? 1 : 0;
        return n;
    }
    // The run is constructed from prefs and device, and members are initialised in declaration
    // order, so these two must stay above it.
    engine::Preferences prefs;
    engine::Device device;
    FrontEndRun run;
    game::Rate* rate = nullptr;
    engine::Animator* animator = nullptr;
};

TEST_F(StarPanel, FourStarsOrMoreOpenTheStoresWebPageAndEveryRatingSaysThanks) {
    // Three stars light 3 and open nothing, four light 4 and open the page, and nine light only
    // the 5 that exist and still open it.
    for (auto [stars, opens] : {std::pair{3, false}, std::pair{4, true}, std::pair{9, true}}) {
        // Cleared for every rating, so the count below belongs to this one alone.
        device.openedUrls.clear();
        rate->RateClicked(stars);
        EXPECT_EQ(lit(), std::min(stars, 5));
        EXPECT_EQ(device.openedUrls.size(), opens ? 1u : 0u) << stars;
        if (opens) {
            // The page is storeWeb with the language parameter added at the end.
            EXPECT_EQ(device.openedUrls[0], "https://store.example/details?id=game&hl=ru");
        }
    }
    EXPECT_EQ(prefs.getInt(keys::kAlreadyRated), 1);
    // A rating leaves kDeparting at 3, while the back key in the next test leaves it at 1, so the
    // two ways out can be told apart.
    EXPECT_EQ(animator->getInt(game::Rate::kDeparting), 3);
}

TEST_F(StarPanel, ShowsWithItsArrivalAndTheBackKeySendsItAway) {
    rate->ShowRateMenu(0);
    EXPECT_EQ(animator->getInt(game::Rate::kArrival), 1);
    run.press(Button::Back);
    EXPECT_EQ(animator->getInt(game::Rate::kDeparting), 1);
    // Leaving by the back key is not a rating, so nothing is recorded.
    EXPECT_EQ(prefs.getInt(keys::kAlreadyRated), 0);
}

}  // namespace
