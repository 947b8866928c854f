/*
 * Drives the ad code through a simulated world and checks which units it asks for, when ads
 * appear, what is logged, and how the overlay reacts. Tests that need running ads hand a settings
 * record to Start, run the world until a load has answered, then show, close or switch objects
 * off. The settings record, the interstitial slots, their show counters and the status flags are
 * static members, so the tests read them through the classes and not through an object. Results
 * are read back from the overlay, the world's ad statistics and captured log lines.
 */
#include <gtest/gtest.h>

#include "engine/adnetwork/AdUnits.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/UlvexBanner.h"
#include "game/ads/UlvexFakeIds.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/ads/UlvexWrapper.h"
#include "tests/support/AdsWorld.h"
#include "tests/support/GameWorld.h"

namespace {

using game::AdType;
using game::ShowFrequency;
using game::UlvexData;
using game::UlvexInterstitial;
using game::UlvexWrapper;
using testing_support::RunUntil;

// Loads with TestMode off, unlike the string "not a unit" that the failed-load test puts beside
// it.
constexpr const char* kOwnUnit = "bhn-app-pub-2718281828459045/2000000001";

class UlvexWrapperTest : public testing_support::GameWorld {
protected:
    // Advertising with `record`; a load answers within 0.1 s.
    game::AdOverlay& Start(UlvexData record = testing_support::TestAdSettings()) {
        return testing_support::StartAds(world, std::move(record));
    }
    // Nothing here checks n, so the slot must exist. A slot that holds no ad yet counts as not
    // loaded.
    bool SlotLoaded(int n) {
        auto& ad = UlvexInterstitial::InterstitialAds[static_cast<size_t>(n)];
        return ad && ad->IsLoaded();
    }
    // Waits for slot 0 only. A failed ASSERT_TRUE returns from this helper alone, so the caller
    // goes on running with the failure recorded.
    void Load() {
        ASSERT_TRUE(RunUntil(
            world, [&] { return SlotLoaded(0); }, 50));
    }
    // A component of frequency `f` on an object enabled `times` times; the shows it made.
    int Enable(ShowFrequency f, int interval, int times) {
        engine::Object& o = world.create("Interstitial");
        // The object is inactive before the component is added, so frequency and interval are set
        // by the time the loop first enables it, and the enablings number exactly `times`.
        o.setActive(false);
        auto& c = o.add<UlvexInterstitial>();
        c.frequency = f;
        c.interval = interval;
        // The statistics add up over the whole world, which several cases share, so only the
        // difference belongs to this call.
        int before = world.ads().stats().shows;
        for (int i = 0; i < times; ++i) {
            // A show leaves the slot with a replacement that is still loading. Without this wait
            // the next enabling could find nothing to show, and the count would reflect load time
            // instead of the frequency.
            Load();
            o.setActive(true);
            // Depending on the frequency, an enabling may show nothing, and then there is nothing
            // to close.
            if (auto* overlay = game::AdOverlay::Of(world);
                overlay && overlay->showingFullScreen()) {
                RunUntil(world, [&] { return overlay->canClose(); });
                overlay->Close();
            }
            o.setActive(false);
        }
        return world.ads().stats().shows - before;
    }
};

TEST_F(UlvexWrapperTest, UnitsComeFromTheRecordOrInTestModeFromTheTestUnits) {
    UlvexData own;
    own.AndroidBannersId = {"b0", "b1"};
    own.AndroidInterstitialId = {"i0"};
    own.AndroidRewardVideoId = {"r0"};
    UlvexWrapper::ulvexData = own;
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::Banner, 1), "b1");
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::Interstitial, 0), "i0");
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::RewardVideo, 0), "r0");
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::appId, 0), "");
    testing_support::LogCapture log;
    // The record holds two banners, so 0 and 1 are valid and 2 is the first index past the end.
    // The answer is then no value at all, and the log names the list that fell short.
    EXPECT_FALSE(UlvexWrapper::GetAdId(AdType::Banner, 2)) << "past the end: no ad";
    EXPECT_FALSE(UlvexWrapper::GetAdId(AdType::Banner, -1));
    EXPECT_TRUE(log.contains("no unit 2 in AndroidBannersId"));
    UlvexWrapper::ulvexData.TestMode = true;
    // Test mode ignores the index: 9 is far past the two banners in the record and still gets the
    // test unit.
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::Banner, 9), game::UlvexFakeIds::AndroidBannerId);
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::RewardVideo, 5),
              game::UlvexFakeIds::AndroidRewardVideoId);
    EXPECT_EQ(UlvexWrapper::GetAdId(AdType::appId, 0), "");
    for (const char* id :
         {game::UlvexFakeIds::AndroidBannerId, game::UlvexFakeIds::iOSBannerId,
          game::UlvexFakeIds::AndroidInterstitialId, game::UlvexFakeIds::AndroidRewardVideoId,
          game::UlvexFakeIds::iOSRewardVideoId})
        EXPECT_TRUE(engine::adunits::IsTestUnit(id)) << id;
    // EXPECT_STRNE compares the characters; EXPECT_NE on two char pointers would compare only
    // their addresses.
    EXPECT_STRNE(game::UlvexFakeIds::AndroidRewardVideoId, game::UlvexFakeIds::iOSRewardVideoId);
}

TEST_F(UlvexWrapperTest, InterstitialsAskWithTheKeywordTheChildTagAndTheRating) {
    UlvexWrapper::ulvexData.rating = "T";
    UlvexWrapper::ulvexData.childContent = true;
    engine::AdRequest r = UlvexWrapper::createAdRequest();
    EXPECT_EQ(r.keywords, std::vector<std::string>{"game"});
    EXPECT_EQ(r.childDirected, true);
    EXPECT_EQ(r.extras.at("max_ad_content_rating"), "T");
    EXPECT_EQ(UlvexWrapper::rating, "T");
}

TEST_F(UlvexWrapperTest, InTestModeEverySlotLoadsTheSameTestUnit) {
    UlvexData record = testing_support::TestAdSettings();
    // Five different names give five slots, but none of the names is used: only the length of the
    // list matters in test mode.
    record.AndroidInterstitialId = {"a", "b", "c", "d", "e"};
    Start(record);
    ASSERT_EQ(UlvexInterstitial::InterstitialAds.size(), 5u);
    for (auto& ad : UlvexInterstitial::InterstitialAds)
        EXPECT_EQ(ad->unitId(), game::UlvexFakeIds::AndroidInterstitialId);
    ASSERT_TRUE(RunUntil(
        world, [&] { return SlotLoaded(4); }, 50));
}

TEST_F(UlvexWrapperTest, TheFrequenciesShowAsOftenAsTheySay) {
    Start();
    struct Case {
        ShowFrequency frequency;
        int interval, enablings, shows, counter;
    };
    // With intervals the counter counts enablings, not shows: 4 enablings at interval 2 give 2
    // shows and a counter of 4. Seven at interval 3 give 3 shows, which fits the 1st, 4th and 7th;
    // showing only at each full third would give 2. SingleTime stops counting after its one show.
    for (const Case& c :
         {Case{ShowFrequency::Always, 1, 3, 3, 3}, Case{ShowFrequency::SingleTime, 1, 3, 1, 1},
          Case{ShowFrequency::SpecifiedIntervals, 2, 4, 2, 4},
          Case{ShowFrequency::SpecifiedIntervals, 3, 7, 3, 7}}) {
        // Frequency and interval together tell the two SpecifiedIntervals cases apart in a failure
        // message.
        SCOPED_TRACE(static_cast<int>(c.frequency) * 10 + c.interval);
        // The counter belongs to the slot and outlives the component, so each case must start it
        // from zero for its expected numbers to hold.
        UlvexInterstitial::InterstitialShowCounter[0] = 0;
        EXPECT_EQ(Enable(c.frequency, c.interval, c.enablings), c.shows);
        EXPECT_EQ(UlvexInterstitial::InterstitialShowCounter[0], c.counter);
    }
}

TEST_F(UlvexWrapperTest, AShowLoadsTheReplacementWhichIsNotReadyAtOnce) {
    testing_support::LogCapture log;
    game::AdOverlay& overlay = Start();
    Load();
    UlvexInterstitial::ShowById(0);
    EXPECT_TRUE(overlay.showingFullScreen());
    EXPECT_FALSE(SlotLoaded(0)) << "the replacement is still loading";
    int shows = world.ads().stats().shows;
    // Slot 0 is still loading, so this call shows nothing and the number of shows stays put.
    UlvexInterstitial::ShowById(0);
    UlvexInterstitial::ShowById(7);  // no such slot
    EXPECT_EQ(world.ads().stats().shows, shows);
    // The replacement finishes loading while the first ad is still on screen, so two ads are alive
    // when the overlay closes.
    Load();
    // The shown ad, replaced in its slot, still hears its own opening and closing.
    ASSERT_TRUE(RunUntil(world, [&] { return overlay.canClose(); }));
    overlay.Close();
    // The closing notice is waited for, not expected at once. The result is dropped because a
    // missing notice fails the log check below.
    RunUntil(
        world, [] { return UlvexInterstitial::IsClosed.load(); }, 50);
    EXPECT_TRUE(log.contains("[Eng] Ad is opening"));
    EXPECT_TRUE(log.contains("[Eng] Ad is closed"));
}

TEST_F(UlvexWrapperTest, TheNoticesAreLoggedAndAFailedLoadTakesTheHandlersOff) {
    testing_support::LogCapture log;
    UlvexData record = testing_support::TestAdSettings();
    // In test mode both slots would get the test unit and neither name below would be used.
    record.TestMode = false;
    // Slot 0 loads and slot 1 fails, so one run produces both notices.
    record.AndroidInterstitialId = {kOwnUnit, "not a unit"};
    Start(record);
    RunUntil(
        world, [&] { return UlvexInterstitial::IsAdFailedToLoad.load(); }, 50);
    EXPECT_TRUE(log.contains("[ENG][SubscribeToEvents] UlvexData is enabled"));
    EXPECT_TRUE(log.contains("[Eng] Ad is loaded"));
    EXPECT_TRUE(log.contains("[Eng] Ad is failed to load"));
    EXPECT_TRUE(log.contains("[ENG][UnsubscribeToEvents] UlvexData is enabled"));
    // Slot 1 is the one that failed, yet the loaded handler is gone from slot 0 too. The
    // failed-load handler stays on.
    EXPECT_EQ(UlvexInterstitial::InterstitialAds[0]->OnAdLoaded.size(), 0u);
    EXPECT_EQ(UlvexInterstitial::InterstitialAds[0]->OnAdFailedToLoad.size(), 1u);
}

TEST_F(UlvexWrapperTest, WithAdvertisingOffNothingLoadsOrShows) {
    testing_support::LogCapture log;
    UlvexData off = testing_support::TestAdSettings();
    off.Enabled = false;
    Start(off);
    // DataLoaded tells that the settings were taken in, not that advertising is on.
    EXPECT_TRUE(UlvexWrapper::DataLoaded);
    EXPECT_TRUE(UlvexInterstitial::InterstitialAds.empty());
    // There are no slots here, so the check for disabled ads has to come before slot 0 is touched.
    UlvexInterstitial::SubscribeToEvents(0);
    UlvexInterstitial::UnsubscribeToEvents();
    EXPECT_TRUE(log.contains("[ENG][SubscribeToEvents] UlvexData is disabled"));
    EXPECT_TRUE(log.contains("[ENG][UnsubscribeToEvents] UlvexData is disabled"));
    EXPECT_FALSE(game::UlvexRewardVideo::ShowRewardVideo());
    // The condition never holds, so the world runs the full time and a late load request would
    // still be counted.
    RunUntil(
        world, [] { return false; }, 20);
    EXPECT_EQ(world.ads().stats().loadRequests, 0);
}

TEST_F(UlvexWrapperTest, BannerSizesFollowTheTable) {
    using game::BannerSize;
    using Size = engine::AdSize;
    EXPECT_EQ(game::UlvexBanner::SizeOf(BannerSize::Banner), Size::Banner());
    EXPECT_EQ(game::UlvexBanner::SizeOf(BannerSize::MediumRectangle), (Size{300, 250, false}));
    EXPECT_EQ(game::UlvexBanner::SizeOf(BannerSize::IABBaner), (Size{468, 60, false}));
    EXPECT_EQ(game::UlvexBanner::SizeOf(BannerSize::Leaderboard), (Size{728, 90, false}));
    EXPECT_TRUE(game::UlvexBanner::SizeOf(BannerSize::SmartBanner).fullWidth);
    // A raw number without a name in this table gives 320 by 50, not full width.
    EXPECT_EQ(game::UlvexBanner::SizeOf(static_cast<BannerSize>(7)), (Size{320, 50, false}));
}

TEST_F(UlvexWrapperTest, ABannerShowsWhileItsObjectIsActive) {
    game::AdOverlay& overlay = Start();
    engine::Object& o = world.create("Banner");
    auto& banner = o.add<game::UlvexBanner>();
    ASSERT_TRUE(RunUntil(
        world, [&] { return overlay.bannersShown() == 1; }, 50));
    // Kept only to compare addresses. The view may be gone after the next activation, so it must
    // not be dereferenced.
    engine::BannerView* first = banner.bannerView.get();
    o.setActive(false);
    // No frame is run in between: deactivation hides the banner at once.
    EXPECT_EQ(overlay.bannersShown(), 0u);
    o.setActive(true);
    EXPECT_NE(banner.bannerView.get(), first) << "a new view at each activation";
    ASSERT_TRUE(RunUntil(
        world, [&] { return overlay.bannersShown() == 1; }, 50));
    banner.setEnabled(false);
    EXPECT_EQ(overlay.bannersShown(), 1u) << "only the object's deactivation hides it";
    world.destroy(o);
    // The count is read only after a frame has run, unlike after the deactivation above.
    world.runFrame(0.02);
    EXPECT_EQ(overlay.bannersShown(), 0u);
}

}  // namespace
