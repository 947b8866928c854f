/*
 * Drives a simulated ad network through its public calls and checks which notices its ads send and
 * what reaches the screen. A test loads an ad, moves the network's clock with advance(), and reads
 * the notices that handlers wrote into a Journal. A TestPresenter stands in for the screen: it
 * keeps the id of the last full-screen ad, which the test hands back through clicked(),
 * completed() and closed() to play the user. Handlers run on the network's own thread. The last
 * tests check the parsing of settings and the form of ids.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/AdPresenter.h"
#include "engine/adnetwork/AdUnits.h"
#include "engine/adnetwork/BannerView.h"
#include "engine/adnetwork/InterstitialAd.h"
#include "engine/adnetwork/RewardBasedVideoAd.h"

namespace {

using engine::AdFormat;
using engine::AdNetwork;
using engine::AdNetworkSettings;

constexpr const char* kApp = "bhn-app-pub-1234567890123456~0000000001";
// Has the same digits as kApp; only the / in place of the ~ makes it a unit and not an app.
constexpr const char* kUnit = "bhn-app-pub-1234567890123456/0000000001";

// Puts ads "up" and remembers what it was asked.
class TestPresenter : public engine::AdPresenter {
public:
    // The result tells the network whether the ad went up. When the network never asks, last stays
    // 0 and shown stays empty, which the failed show of the rewarded video relies on.
    bool presentFullScreen(uint64_t presentation, const engine::AdCreative& creative) override {
        shown.push_back(creative.name + (creative.test ? " (test)" : ""));
        last = presentation;
        return accept;
    }
    void showBanner(uint64_t banner, const engine::AdCreative&, engine::AdSize, engine::AdPosition,
                    engine::AdOffset) override {
        banners.push_back(banner);
    }
    void hideBanner(uint64_t banner) override { std::erase(banners, banner); }

    bool accept = true;
    uint64_t last = 0;
    std::vector<std::string> shown;
    std::vector<uint64_t> banners;
};

// The notices of one ad, in the order they came, with the thread each came on.
struct Journal {
    // Guards the lists because notices are written on the network's thread. The tests read them
    // without the lock right after advance(), which relies on lockstep: the notices due have been
    // delivered when advance() returns.
    std::mutex mutex;
    std::vector<std::string> notices;
    std::vector<std::thread::id> threads;
    void note(const std::string& n) {
        std::lock_guard lock(mutex);
        notices.push_back(n);
        threads.push_back(std::this_thread::get_id());
    }
};

// The handlers hold j by reference, so the journal must live for as long as notices can still
// arrive.
void Listen(engine::InterstitialAd& ad, Journal& j) {
    ad.OnAdLoaded.add([&j] { j.note("loaded"); });
    ad.OnAdFailedToLoad.add([&j](const std::string& why) { j.note("failed: " + why); });
    ad.OnAdOpening.add([&j] { j.note("opening"); });
    ad.OnAdClosed.add([&j] { j.note("closed"); });
    ad.OnAdLeavingApplication.add([&j] { j.note("leaving"); });
}

// No handler is added for an opening here, so the notices expected of a video go straight from
// loaded to rewarded or closed.
void Listen(engine::RewardBasedVideoAd& video, Journal& j) {
    video.OnAdLoaded.add([&j] { j.note("loaded"); });
    video.OnAdFailedToLoad.add([&j](const std::string& why) { j.note("failed: " + why); });
    video.OnAdRewarded.add([&j](const engine::AdReward&) { j.note("rewarded"); });
    video.OnAdClosed.add([&j] { j.note("closed"); });
    video.OnAdLeavingApplication.add([&j] { j.note("leaving"); });
}

class AdNetworkTest : public ::testing::Test {
protected:
    AdNetworkTest() {
        network.addCreative(AdFormat::Interstitial, "card");
        network.addCreative(AdFormat::RewardedVideo, "video");
        network.addCreative(AdFormat::Banner, "strip");
        network.setPresenter(&presenter);
        network.Initialize(kApp);
    }
    // Ten steps of the default 0.1 s make up the one second that a load takes by default.
    void Frames(int n, double each = 0.1) {
        for (int i = 0; i < n; ++i)
            network.advance(each);
    }

    AdNetwork network;
    TestPresenter presenter;
    Journal journal;
};

TEST_F(AdNetworkTest, ALoadIsAnsweredAfterItsDelayOnTheNetworksOwnThread) {
    engine::InterstitialAd ad(network, kUnit);
    Listen(ad, journal);
    ad.LoadAd({});
    Frames(9);  // 0.9 s of the default second
    EXPECT_TRUE(journal.notices.empty());
    EXPECT_FALSE(ad.IsLoaded());
    Frames(1);
    EXPECT_EQ(journal.notices, std::vector<std::string>{"loaded"});
    EXPECT_TRUE(ad.IsLoaded());
    EXPECT_NE(journal.threads[0], std::this_thread::get_id());
}

TEST_F(AdNetworkTest, LoadsWaitForTheStartAndAnAppThatIsNotOfTheNetworksFormIsRefused) {
    AdNetwork later;
    later.addCreative(AdFormat::Interstitial, "card");
    engine::InterstitialAd ad(later, kUnit);
    Listen(ad, journal);
    ad.LoadAd({});
    later.Initialize("app-0000");
    EXPECT_FALSE(later.initialized());
    // 30 steps are 3 s, three times the default delay, so silence shows that the load is held back
    // and not just slow. The refused app id is not final: a later Initialize with a proper one
    // starts the network and the same load is answered.
    for (int i = 0; i < 30; ++i)
        later.advance(0.1);
    EXPECT_TRUE(journal.notices.empty()) << "the load waits";
    later.Initialize(kApp);
    for (int i = 0; i < 10; ++i)
        later.advance(0.1);
    EXPECT_EQ(journal.notices, std::vector<std::string>{"loaded"});
}

TEST_F(AdNetworkTest, WhatALoadFindsFollowsTheSettingsAndTheUnit) {
    struct Case {
        const char* what;
        AdNetworkSettings settings;
        const char* unit;
        const char* notice;
    };
    // Each outcome must be certain, so the rates sit at their limits: a loadFailureRate of 1 fails
    // the load each time. The test unit loads under the same None settings that leave kUnit
    // without an ad.
    for (const Case& c : {
             Case{"filled", AdNetworkSettings::Fill(), kUnit, "loaded"},
             Case{"no fill", AdNetworkSettings::None(), kUnit, "failed: no fill"},
             Case{"network error", {.loadFailureRate = 1}, kUnit, "failed: network error"},
             Case{"a test unit fills whatever the fill", AdNetworkSettings::None(),
                  engine::adunits::kTestInterstitial, "loaded"},
             Case{"no such unit", AdNetworkSettings::Fill(), "", "failed: invalid unit id \"\""},
         }) {
        SCOPED_TRACE(c.what);
        // Declared before the ad, so it is destroyed after it and the handlers never refer to a
        // journal that is gone.
        Journal j;
        network.setSettings(c.settings);
        engine::InterstitialAd ad(network, c.unit);
        Listen(ad, j);
        ad.LoadAd({});
        Frames(10);
        EXPECT_EQ(j.notices, std::vector<std::string>{c.notice});
    }
}

TEST_F(AdNetworkTest, AShownInterstitialOpensAndClosesWhenThePresenterSaysSo) {
    engine::InterstitialAd ad(network, engine::adunits::kTestInterstitial);
    Listen(ad, journal);
    // An early Show is dropped, not kept for later: after the load and a second Show, the
    // presenter has been asked exactly once.
    ad.Show();
    EXPECT_TRUE(presenter.shown.empty()) << "nothing is loaded yet: the show is ignored";
    ad.LoadAd({});
    Frames(10);
    ad.Show();
    EXPECT_EQ(presenter.shown, std::vector<std::string>{"card (test)"});
    EXPECT_FALSE(ad.IsLoaded()) << "shown once";
    Frames(1);
    network.clicked(presenter.last);
    network.closed(presenter.last);
    Frames(1);
    EXPECT_EQ(journal.notices,
              (std::vector<std::string>{"loaded", "opening", "leaving", "closed"}));
}

TEST_F(AdNetworkTest, TheRewardedVideoRewardsOnlyAVideoPlayedToItsEnd) {
    struct Case {
        const char* what;
        bool toTheEnd;
        AdNetworkSettings settings;
        std::vector<std::string> notices;
        int presented;
    };
    // When the show fails, the presenter is never asked (0 presented) but closed is still sent, so
    // a game waiting for the end of the video is not left hanging. The calls below then pass id 0
    // and must add no notice.
    for (const Case& c : {
             Case{"watched", true, {}, {"loaded", "rewarded", "closed"}, 1},
             Case{"closed early", false, {}, {"loaded", "closed"}, 1},
             Case{"fails to show", true, AdNetworkSettings::Fail(), {"loaded", "closed"}, 0},
         }) {
        SCOPED_TRACE(c.what);
        AdNetwork own(c.settings);
        TestPresenter shows;
        own.addCreative(AdFormat::RewardedVideo, "video");
        own.setPresenter(&shows);
        own.Initialize(kApp);
        Journal j;
        // The network owns its one rewarded video and hands out a reference, so a new network per
        // case also gives a video without handlers from the case before.
        engine::RewardBasedVideoAd& video = own.rewardBasedVideo();
        Listen(video, j);
        video.LoadAd({}, kUnit);
        for (int i = 0; i < 10; ++i)
            own.advance(0.1);
        ASSERT_TRUE(video.IsLoaded());
        video.Show();
        EXPECT_EQ(static_cast<int>(shows.shown.size()), c.presented);
        own.advance(0.1);
        if (c.toTheEnd) own.completed(shows.last);
        own.closed(shows.last);
        own.completed(shows.last);  // too late: the video is gone
        own.advance(0.1);
        EXPECT_EQ(j.notices, c.notices);
    }
}

TEST_F(AdNetworkTest, ABannerShowsOnceItIsLoadedAndShownAndGoesWhenHiddenOrDestroyed) {
    auto banner = std::make_unique<engine::BannerView>(network, kUnit, engine::AdSize::Banner(),
                                                       engine::AdPosition::Bottom);
    // Unlike an interstitial, a banner remembers a Show made before its load and appears once
    // loaded. After Hide, another Show brings it back without a new load.
    banner->Show();
    banner->LoadAd({});
    EXPECT_TRUE(presenter.banners.empty());
    Frames(10);
    EXPECT_EQ(presenter.banners, std::vector<uint64_t>{banner->id()});
    banner->Hide();
    EXPECT_TRUE(presenter.banners.empty());
    banner->Show();
    EXPECT_EQ(presenter.banners.size(), 1u);
    banner.reset();
    EXPECT_TRUE(presenter.banners.empty());
}

TEST_F(AdNetworkTest, OneLoadAtATimeAndTheRequestsAreCounted) {
    engine::RewardBasedVideoAd& video = network.rewardBasedVideo();
    Listen(video, journal);
    // The first load is still waiting for its answer when the other four come, so they are counted
    // as requests but bring no notices of their own.
    for (int i = 0; i < 5; ++i)
        video.LoadAd({}, kUnit);
    Frames(10);
    EXPECT_EQ(journal.notices, std::vector<std::string>{"loaded"});
    EXPECT_EQ(network.stats().loadRequests, 5);
}

TEST(AdNetworkThreads, NoticesArriveByThemselvesOutOfLockstepWhileHandlersComeAndGo) {
    AdNetwork network;
    // Out of lockstep, advance() does not wait for the notices, so the test has to poll for them.
    // That is also why heard is atomic: the network's thread raises it while this one reads it.
    network.setLockstep(false);
    network.setSettings({.loadDelay = 0});
    network.addCreative(AdFormat::Interstitial, "card");
    network.Initialize(kApp);
    std::vector<std::unique_ptr<engine::InterstitialAd>> ads;
    std::atomic<int> heard{0};
    for (int i = 0; i < 50; ++i) {
        ads.push_back(std::make_unique<engine::InterstitialAd>(network, kUnit));
        ads.back()->OnAdLoaded.add([&heard] { ++heard; });
        ads.back()->LoadAd({});
    }
    network.advance(0.1);
    // The main thread goes on adding and removing handlers while the notices land.
    for (int round = 0; round < 200 && heard < 50; ++round) {
        for (auto& ad : ads)
            ad->OnAdLoaded.remove(ad->OnAdLoaded.add([] {}));
        // 200 rounds of at least 200 microseconds give the 50 notices 40 ms or more to land; the
        // loop ends early once all are heard.
        std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    EXPECT_EQ(heard, 50);
}

TEST(AdNetworkSettingsText, NamesAndListsReadAsTheyShould) {
    std::string error;
    auto list =
        AdNetworkSettings::Parse("fill=0.5,delay=2,loadfail=0.1,showfail=0.25,notice=0.5", error);
    ASSERT_TRUE(list) << error;
    EXPECT_EQ(list->fillRate, 0.5);
    EXPECT_EQ(list->loadDelay, 2);
    EXPECT_EQ(list->loadFailureRate, 0.1);
    EXPECT_EQ(list->showFailureRate, 0.25);
    EXPECT_EQ(list->noticeDelay, 0.5);
    EXPECT_EQ(AdNetworkSettings::Parse("none", error)->fillRate, 0);
    EXPECT_EQ(AdNetworkSettings::Parse("fail", error)->showFailureRate, 1);
    // In order: an unknown word, a rate above 1, one below 0, a value that is no number, an
    // unknown key and an empty entry. Each must be refused with a message.
    for (const char* bad : {"sometimes", "fill=2", "fill=-1", "fill=x", "colour=1", "fill=0.5,,"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(AdNetworkSettings::Parse(bad, error));
        EXPECT_FALSE(error.empty());
    }
}

TEST(AdUnitsForm, OnlyTheNetworksOwnFormIsAUnitOrAnApp) {
    using namespace engine::adunits;
    EXPECT_TRUE(IsUnitId(kUnit));
    EXPECT_TRUE(IsAppId(kApp));
    // An app id fails as a unit because of its separator alone; the next two fail on a publisher
    // number of 3 digits instead of 16 and on a foreign prefix.
    EXPECT_FALSE(IsUnitId(kApp));
    EXPECT_FALSE(IsUnitId("bhn-app-pub-123/0000000001"));
    EXPECT_FALSE(IsUnitId("xyz-app-pub-1234567890123456/0000000001"));
    EXPECT_TRUE(IsTestUnit(kTestRewardedVideo));
    EXPECT_FALSE(IsTestUnit(kUnit));
}

}  // namespace
