/*
 * Plays rewarded videos on a simulated ad network and checks the events the game hears. Static
 * flags record what happened to a video, and the component's onFrame turns them into events, so
 * the tests run a frame or more before they look at the recorded names. After a close the next
 * video is loaded, which is why the expected lists end in a second ready. Further tests make sure
 * that handlers do not pile up from video to video and that failed loads are tried again at
 * growing intervals.
 */
#include <gtest/gtest.h>

#include "game/ads/AdOverlay.h"
#include "game/ads/UlvexRewardVideo.h"
#include "tests/support/AdsWorld.h"
#include "tests/support/GameWorld.h"

namespace {

using game::UlvexRewardVideo;
using testing_support::RunUntil;
using testing_support::VideoLoaded;

// The game's four video events in the order the frame step raised them.
class UlvexRewardVideoTest : public testing_support::GameWorld {
protected:
    void Start(engine::AdNetworkSettings settings = testing_support::QuickAds()) {
        overlay = &testing_support::StartAds(world, testing_support::TestAdSettings(), settings);
        // Each handler keeps its own copy of the name, as the loop's variables end with each pass.
        for (auto [event, name] : {std::pair{&UlvexRewardVideo::onAdReady, "ready"},
                                   std::pair{&UlvexRewardVideo::onAdRewarded, "rewarded"},
                                   std::pair{&UlvexRewardVideo::onAdClosed, "closed"},
                                   std::pair{&UlvexRewardVideo::onAdLeavingApplication, "leaving"}})
            event->bind([this, name = std::string(name)] { heard.push_back(name); });
    }
    game::AdOverlay* overlay = nullptr;
    std::vector<std::string> heard;
};

TEST(UlvexRewardVideo, TheEventsOfAWatchedAnEarlyClosedAndAFailedVideoComeInTheirOrder) {
    struct Case {
        const char* what;
        engine::AdNetworkSettings settings;
        bool toTheEnd;
        std::vector<std::string> heard;
    };
    for (const Case& c : {
             Case{"watched",
                  testing_support::QuickAds(),
                  true,
                  {"ready", "rewarded", "closed", "ready"}},
             Case{"closed early", testing_support::QuickAds(), false, {"ready", "closed", "ready"}},
             Case{"fails to show",
                  testing_support::QuickAds(engine::AdNetworkSettings::Fail()),
                  true,
                  {"ready", "closed", "ready"}},
             Case{"fails to load, then loads",
                  testing_support::QuickAds({.loadFailureRate = 1}),
                  true,
                  {"ready", "rewarded", "closed", "ready"}},
         }) {
        SCOPED_TRACE(c.what);
        // The ad state is static and would outlive the World of one case, so it is cleared before
        // and after each.
        game::ResetAds();
        engine::World world;
        std::vector<std::string> heard;
        game::UlvexData record = testing_support::TestAdSettings();
        bool failing = c.settings.loadFailureRate > 0;
        if (failing) {  // the game's own unit, on a network that fails every load for a while
            // With test mode on, the test unit would be asked for in place of the one set here.
            record.TestMode = false;
            record.AndroidRewardVideoId = {"bhn-app-pub-2718281828459045/3000000001"};
        }
        game::AdOverlay& overlay = testing_support::StartAds(world, record, c.settings);
        for (auto [event, name] : {std::pair{&UlvexRewardVideo::onAdReady, "ready"},
                                   std::pair{&UlvexRewardVideo::onAdRewarded, "rewarded"},
                                   std::pair{&UlvexRewardVideo::onAdClosed, "closed"}})
            event->bind([&heard, name = std::string(name)] { heard.push_back(name); });
        if (failing) {
            RunUntil(
                world, [] { return false; }, 200);  // 4 s of failed tries
            EXPECT_FALSE(VideoLoaded());
            // Loads can succeed from here on, but the next try still waits for its delay. With
            // waits of 1, 2 and 4 s the tries fall near 0, 1, 3 and 7 s, so after 4 s of failures
            // about 3 s remain; the 500 frames below give 10 s.
            world.ads().setSettings(testing_support::QuickAds());
        }
        ASSERT_TRUE(RunUntil(world, VideoLoaded, 500));
        world.runFrame(0.02);  // the ready event
        ASSERT_TRUE(UlvexRewardVideo::ShowRewardVideo());
        // A video that fails to show leaves nothing to watch or close, yet its closed event still
        // comes.
        if (overlay.showingVideo()) {
            if (c.toTheEnd) {
                ASSERT_TRUE(RunUntil(world, [&] { return overlay.videoFinished(); }));
            }
            overlay.Close();
        }
        ASSERT_TRUE(RunUntil(
            world, [&] { return heard.size() >= c.heard.size(); }, 100));
        EXPECT_EQ(heard, c.heard);
        game::ResetAds();
    }
}

TEST_F(UlvexRewardVideoTest, ARewardAndACloseInOneFrameRaiseTheRewardFirst) {
    Start();
    engine::Object& step = *world.find("Reward Video");
    // The flags are set in the reverse of the expected order, so the order heard can only come
    // from onFrame.
    UlvexRewardVideo::Closed = true;
    UlvexRewardVideo::Rewarded = true;
    UlvexRewardVideo::Ready = true;
    UlvexRewardVideo::Leaving = true;
    // Called directly instead of through runFrame, so the network gets no turn to add events of
    // its own.
    step.get<UlvexRewardVideo>()->onFrame();
    EXPECT_EQ(heard, (std::vector<std::string>{"leaving", "ready", "rewarded", "closed"}));
    step.get<UlvexRewardVideo>()->onFrame();
    EXPECT_EQ(heard.size(), 4u) << "each flag is raised once";
}

TEST_F(UlvexRewardVideoTest, TheHandlersStayOneSetAfterManyVideos) {
    Start();
    // The same video object serves all five rounds, so handlers added again for each video would
    // show in its counts.
    engine::RewardBasedVideoAd& video = *UlvexRewardVideo::rewardBasedVideoAd;
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(RunUntil(world, VideoLoaded, 50));
        ASSERT_TRUE(UlvexRewardVideo::ShowRewardVideo());
        overlay->Close();
        ASSERT_TRUE(RunUntil(
            world, [&] { return !heard.empty() && heard.back() == "closed"; }, 50));
        // Asks for a load by hand on top of the one that follows a close; this must not bind the
        // handlers a second time.
        UlvexRewardVideo::PrecacheRewardVideo();
    }
    for (size_t handlers :
         {video.OnAdRewarded.size(), video.OnAdClosed.size(), video.OnAdLoaded.size(),
          video.OnAdFailedToLoad.size(), video.OnAdLeavingApplication.size()})
        EXPECT_EQ(handlers, 1u);
}

TEST_F(UlvexRewardVideoTest, AFailedLoadIsTriedAgainAfterADoublingDelayNotAtOnce) {
    // A fill rate of 0 leaves the game's own units without an ad, so their loads fail for as long
    // as the test runs.
    Start({.fillRate = 0, .loadDelay = 0.1});
    game::UlvexWrapper::ulvexData.TestMode = false;  // the game's own units, which find nothing
    game::UlvexWrapper::ulvexData.AndroidRewardVideoId = {
        "bhn-app-pub-2718281828459045/3000000001"};
    // The test unit's load is answered first; then every try fails.
    RunUntil(
        world, [] { return false; }, 10);
    UlvexRewardVideo::ShowRewardVideo();
    overlay->Close();
    // Counting starts here, which leaves out the test unit's load made earlier.
    int before = world.ads().stats().loadRequests;
    RunUntil(
        world, [] { return false; }, 50 * 8);  // 8 s
    int tries = world.ads().stats().loadRequests - before;
    // The fourth try falls near 7 s, and the load delay of 0.1 s pushes each one a little later,
    // so it may or may not fit into the 8 s. A fifth would have to wait at least another 4 s,
    // beyond the end of the run.
    EXPECT_GE(tries, 3);
    EXPECT_LE(tries, 4) << "at 0, ~1, ~3 and ~7 s: one load at a time, each after a longer wait";
    // Doubling from 1 makes the third delay 1 * 2 * 2 = 4. The thirtieth would be 2 to the power
    // of 29, so the limit takes over.
    EXPECT_EQ(UlvexRewardVideo::RetryDelay(1), 1);
    EXPECT_EQ(UlvexRewardVideo::RetryDelay(3), 4);
    EXPECT_EQ(UlvexRewardVideo::RetryDelay(30), UlvexRewardVideo::kLongestRetry);
}

}  // namespace
