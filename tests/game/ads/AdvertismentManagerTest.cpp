/*
 * Drives the ad manager and the components around it inside a simulated world. The fixture starts
 * the ads, then loads a scene holding a manager, which is reached through the static instance.
 * Loads and displays take time, so the tests run frames until an ad is loaded or the overlay
 * reaches a state, and then check the list of enrolled ads, the outcome a level is told, or who
 * receives the input. The flags that stand for a video's outcome are static, so a test can raise
 * them without touching the overlay.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiRect.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/AddRegistrer.h"
#include "game/ads/AdvertismentManager.h"
#include "game/ads/BannerOnExit.h"
#include "game/ads/RewardedContinue.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/ads/UlvexRewardVideo.h"
#include "tests/support/AdsWorld.h"
#include "tests/support/GameWorld.h"

namespace {

using game::AdvertismentManager;
using testing_support::RunUntil;

// The level's side of a video's outcome, as the manager hands it over.
class Level : public engine::Component, public game::RewardedContinue {
public:
    // The co_return makes this a coroutine with nothing to wait for, so its whole body is done in
    // one go once it runs.
    engine::Routine playerSpawn() override {
        spawned = true;
        co_return;
    }
    void adsNo() override { refused = true; }
    bool spawned = false, refused = false;
};

class AdvertismentManagerTest : public testing_support::GameWorld {
protected:
    AdvertismentManagerTest() {
        // The ads are started before the manager's scene is built, and instance is read only after
        // loadSceneNow has created the manager.
        overlay = &testing_support::StartAds(world);
        world.scenes().add(5, {"with a manager", [](engine::World& w) {
                                   w.create("AdvertismentManager").add<AdvertismentManager>();
                               }});
        world.loadSceneNow(5);
        manager = AdvertismentManager::instance.get();
    }
    game::AdOverlay* overlay = nullptr;
    AdvertismentManager* manager = nullptr;
};

TEST_F(AdvertismentManagerTest, TheFirstManagerStaysForTheProcessAndLaterOnesGo) {
    ASSERT_TRUE(manager);
    // Loading the scene again builds a second manager; the frame after it gives the surplus one
    // time to go before the roots are counted.
    world.loadSceneNow(5);
    world.runFrame(0.02);
    EXPECT_EQ(AdvertismentManager::instance.get(), manager);
    int managers = 0;
    for (const auto& root : world.roots())
        managers += root->get<AdvertismentManager>() != nullptr;
    EXPECT_EQ(managers, 1);
}

TEST_F(AdvertismentManagerTest, EnrolledAdsAreHiddenAndShownTogether) {
    manager->DisableAds();  // an empty list: nothing happens
    manager->EnableAds();
    engine::Object& ad = world.create("Banner Object");
    manager->RegisterAd(ad);
    manager->RegisterAd(ad);
    EXPECT_EQ(manager->adsOnScreen.size(), 2u) << "enrolled twice, listed twice";
    manager->DisableAds();
    EXPECT_FALSE(ad.activeSelf());
    manager->EnableAds();
    EXPECT_TRUE(ad.activeSelf());
    // Takes out one of the two entries, so the ad stays listed once.
    manager->UnregisterAd(ad);
    EXPECT_EQ(manager->adsOnScreen.size(), 1u);

    engine::Object& enrolled = world.create("Enrolled");
    enrolled.add<game::AddRegistrer>();
    // The entry left over from the first ad and the new one make 2.
    EXPECT_EQ(manager->adsOnScreen.size(), 2u);
    world.destroy(enrolled);
    world.runFrame(0.02);
    EXPECT_EQ(manager->adsOnScreen.size(), 1u) << "it leaves the list with its object";
}

TEST_F(AdvertismentManagerTest, WithoutAManagerAnAdEnrolsASecondLaterOrNotAtAll) {
    // Only the static reference is cleared. The manager object lives on, so the fixture's pointer
    // can put it back later.
    AdvertismentManager::instance = nullptr;
    engine::Object& ad = world.create("Early Ad");
    ad.add<game::AddRegistrer>();
    // 1.1 s gets past the single retry one second after enrolling. The manager comes back only
    // after that, so this ad stays off the list.
    testing_support::runFor(world, 1.1, 0.02);  // still no manager: nothing to do
    AdvertismentManager::instance = engine::refOf(manager);
    EXPECT_EQ(manager->adsOnScreen.size(), 0u);
    engine::Object& later = world.create("Later Ad");
    AdvertismentManager::instance = nullptr;
    later.add<game::AddRegistrer>();
    // Here the manager is back before the second is over, so the retry finds it and the list grows
    // from 0 to 1.
    AdvertismentManager::instance = engine::refOf(manager);
    testing_support::runFor(world, 1.1, 0.02);
    EXPECT_EQ(manager->adsOnScreen.size(), 1u);
}

TEST_F(AdvertismentManagerTest, TheSmallBannerHidesWhileTheDialogShows) {
    engine::Object& banner = world.create("Small Banner");
    engine::Object& dialog = world.create("Dialog");
    // Inactive while the component is added, so that bannerViewSmall is set before the component
    // is first enabled.
    dialog.setActive(false);
    dialog.add<game::BannerOnExit>().bannerViewSmall = banner.ref();
    dialog.setActive(true);
    EXPECT_FALSE(banner.activeSelf());
    dialog.setActive(false);
    EXPECT_TRUE(banner.activeSelf());
}

TEST_F(AdvertismentManagerTest, AVideosOutcomeGoesToTheLevel) {
    struct Case {
        const char* what;
        bool watch, close, spawned, refused;
    };
    for (const Case& c :
         {Case{"watched", true, true, true, false}, Case{"closed early", false, true, false, true},
          Case{"still open after 2.1 s", false, false, false, true}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(RunUntil(world, testing_support::VideoLoaded, 50));
        engine::Object& o = world.create("Level");
        Level& level = o.add<Level>();
        // The manager sees the level only as a RewardedContinue and answers through playerSpawn or
        // adsNo.
        manager->ShowVideoAd(o.refTo<game::RewardedContinue>(level));
        ASSERT_TRUE(RunUntil(
            world, [&] { return overlay->showingVideo(); }, 20));
        // The wait gives up after 2.1 s, before the house video's end: the reward is heard
        // as the network would deliver one from a shorter video.
        if (c.watch) game::UlvexRewardVideo::Rewarded = true;
        if (c.close) game::UlvexRewardVideo::Closed = true;
        // Up to 200 frames of 0.02 s are 4 s, so the case that raises neither flag outlasts the
        // 2.1 s wait.
        RunUntil(
            world, [&] { return level.spawned || level.refused; }, 200);
        EXPECT_EQ(level.spawned, c.spawned);
        EXPECT_EQ(level.refused, c.refused);
        EXPECT_EQ(manager->shouldGiveReward, c.spawned);
        // The outcome was raised by flag and not by closing the overlay, so a video still on
        // screen is closed before the next case needs the overlay.
        if (overlay->showingVideo()) overlay->Close();
    }
}

TEST_F(AdvertismentManagerTest, AnInterstitialShowsBehindTheLoadingIndicator) {
    ASSERT_TRUE(RunUntil(
        world,
        [] {
            auto& ad = game::UlvexInterstitial::InterstitialAds[0];
            return ad && ad->IsLoaded();
        },
        50));
    manager->ShowInterstitial();
    // The ad does not come up within the call itself; 0.25 s is enough for it to follow the
    // indicator.
    EXPECT_FALSE(overlay->showingFullScreen());
    testing_support::runFor(world, 0.25, 0.02);
    EXPECT_TRUE(overlay->showingFullScreen());
}

// A full-screen ad takes the keys and the pointer: the game hears none of them.
TEST_F(AdvertismentManagerTest, AFullScreenAdTakesTheInputAndTheBackKeyClosesWhereItMay) {
    engine::Object& canvas = world.create("Game UI");
    canvas.add<engine::Canvas>();
    engine::Object& menuButton = world.create("Menu", &canvas);
    menuButton.add<engine::UiRect>(engine::Vec2{0.5f, 0.5f}, engine::Vec2{100, 100});
    auto& menu = menuButton.add<engine::UiButton>();
    menu.shortcut = engine::bit(engine::Button::Menu);
    int clicks = 0;
    menu.onClick.bind([&] { ++clicks; });

    ASSERT_TRUE(RunUntil(
        world,
        [] {
            auto& ad = game::UlvexInterstitial::InterstitialAds[0];
            return ad && ad->IsLoaded();
        },
        50));
    game::UlvexInterstitial::ShowById(0);
    // Each call replaces the input and runs one frame of 0.02 s. A tap puts Down and Up into that
    // same frame, which is a whole click for a button that hears it.
    auto frame = [&](uint32_t buttons, bool tap = false) {
        engine::InputFrame in;
        in.buttons = buttons;
        in.horizontal = 1;
        if (tap) {
            in.pointers = {{engine::PointerEvent::Kind::Down, 0, {640, 360}},
                           {engine::PointerEvent::Kind::Up, 0, {640, 360}}};
        }
        world.input().setFrame(in);
        world.runFrame(0.02);
    };
    frame(engine::bit(engine::Button::Menu), true);
    EXPECT_EQ(clicks, 0) << "neither the shortcut nor the tap reach the game";
    // A frame with nothing held separates the presses, so the next key goes down afresh.
    frame(0);
    frame(engine::bit(engine::Button::Back));
    EXPECT_TRUE(overlay->showingFullScreen()) << "an interstitial cannot close at once";
    // canClose turns true only after the ad has been up for a while, so the same kind of press
    // that was ignored above works after this wait.
    RunUntil(world, [&] { return overlay->canClose(); });
    frame(0);
    frame(engine::bit(engine::Button::Cancel));
    EXPECT_FALSE(overlay->showingFullScreen()) << "a pad's B closes it";
    frame(engine::bit(engine::Button::Menu));
    EXPECT_EQ(clicks, 1) << "the keys are the game's again";
}

}  // namespace
