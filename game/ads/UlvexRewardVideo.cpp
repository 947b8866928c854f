/*
 * Keeps the rewarded video loaded and carries its notices over to the game's events. Loads start
 * only in PrecacheRewardVideo, which the settings read, a refused show, a closed video and a due
 * retry all call. The state is static, so with several components the first to run its frame step
 * takes the flags for all. The flags are atomic; the retry counters have no lock and belong to the
 * thread that runs onFrame.
 */
#include "game/ads/UlvexRewardVideo.h"

#include <algorithm>
#include <cmath>

#include "engine/adnetwork/RewardBasedVideoAd.h"
#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/ads/UlvexWrapper.h"

namespace game {

engine::RewardBasedVideoAd* UlvexRewardVideo::rewardBasedVideoAd = nullptr;
std::atomic<bool> UlvexRewardVideo::Rewarded{false}, UlvexRewardVideo::Closed{false},
    UlvexRewardVideo::Ready{false}, UlvexRewardVideo::Leaving{false},
    UlvexRewardVideo::LoadFailed{false};
engine::Event<> UlvexRewardVideo::onAdRewarded, UlvexRewardVideo::onAdReady,
    UlvexRewardVideo::onAdClosed, UlvexRewardVideo::onAdLeavingApplication;
bool UlvexRewardVideo::subscribed_ = false;
uint64_t UlvexRewardVideo::handlers_[5] = {};
int UlvexRewardVideo::failuresInARow_ = 0;
double UlvexRewardVideo::retryAt_ = -1;

void UlvexRewardVideo::onCreate() {
    UlvexWrapper::LoadDataFromFile(world());
}

void UlvexRewardVideo::onFrame() {
    if (!UlvexWrapper::Enabled()) return;
    // exchange reads and clears in one step, so a notice arriving just after is kept for the next
    // frame; repeats between two checks raise one event.
    if (Leaving.exchange(false)) onAdLeavingApplication.raise();
    if (Ready.exchange(false)) {
        failuresInARow_ = 0;
        onAdReady.raise();
    }
    if (Rewarded.exchange(false)) onAdRewarded.raise();
    if (Closed.exchange(false)) {
        PrecacheRewardVideo();
        onAdClosed.raise();
    }
    DispatchRetry(world().time().realtime());
}

void UlvexRewardVideo::DispatchRetry(double now) {
    if (LoadFailed.exchange(false)) {
        ++failuresInARow_;
        retryAt_ = now + RetryDelay(failuresInARow_);
        engine::log::info("[ENG][RewardVideo] load failed ", failuresInARow_, " time(s) in a row; ",
                          "trying again in ", RetryDelay(failuresInARow_), " s");
    }
    if (retryAt_ >= 0 && now >= retryAt_) {
        // Cleared first, because PrecacheRewardVideo refuses to load while a retry is waiting.
        retryAt_ = -1;
        PrecacheRewardVideo();
    }
}

// One failure gives 1 s, two 2 s, three 4 s, six 32 s; seven would give 64 s and is cut to 60 s. A
// count of 0 or less is treated as 1.
double UlvexRewardVideo::RetryDelay(int failures) {
    double delay = kFirstRetry * std::pow(2.0, std::max(0, failures - 1));
    return std::min(delay, kLongestRetry);
}

bool UlvexRewardVideo::ShowRewardVideo() {
    engine::RewardBasedVideoAd* video = rewardBasedVideoAd;
    if (UlvexWrapper::Enabled() && video && video->IsLoaded()) {
        video->Show();
        return true;
    }
    engine::log::warn("[ENG][ShowRewardVideo] no video is loaded: nothing to show");
    PrecacheRewardVideo();
    return false;
}

void UlvexRewardVideo::PrecacheRewardVideo() {
    engine::RewardBasedVideoAd* video = rewardBasedVideoAd;
    if (!UlvexWrapper::Enabled() || !video) return;
    SubscribeToEvents();
    // The retryAt_ test makes a refused show or a closed video wait out the delay as well, instead
    // of loading at once.
    if (video->IsLoaded() || video->IsLoading() || retryAt_ >= 0) return;  // one at a time
    std::optional<std::string> unit = UlvexWrapper::GetAdId(AdType::RewardVideo, 0);
    if (unit) video->LoadAd(engine::AdRequest{}, *unit);
}

void UlvexRewardVideo::SubscribeToEvents() {
    engine::RewardBasedVideoAd* video = rewardBasedVideoAd;
    // A second attachment would overwrite the ids in handlers_, and the first set could no longer
    // be removed.
    if (!UlvexWrapper::Enabled() || !video || subscribed_) return;
    subscribed_ = true;
    handlers_[0] = video->OnAdRewarded.add([](const engine::AdReward&) { Rewarded = true; });
    handlers_[1] = video->OnAdClosed.add([] { Closed = true; });
    handlers_[2] = video->OnAdLoaded.add([] { Ready = true; });
    handlers_[3] = video->OnAdFailedToLoad.add([](const std::string&) { LoadFailed = true; });
    handlers_[4] = video->OnAdLeavingApplication.add([] { Leaving = true; });
}

void UlvexRewardVideo::UnSubscribeToEvents() {
    engine::RewardBasedVideoAd* video = rewardBasedVideoAd;
    if (!video || !subscribed_) return;
    subscribed_ = false;
    video->OnAdRewarded.remove(handlers_[0]);
    video->OnAdClosed.remove(handlers_[1]);
    video->OnAdLoaded.remove(handlers_[2]);
    video->OnAdFailedToLoad.remove(handlers_[3]);
    video->OnAdLeavingApplication.remove(handlers_[4]);
}

void UlvexRewardVideo::Reset() {
    // The video belonged to the network of a world that may be gone: it is let go untouched.
    rewardBasedVideoAd = nullptr;
    // A flag left set would raise an event in the next onFrame for a video of the old world.
    for (std::atomic<bool>* flag : {&Rewarded, &Closed, &Ready, &Leaving, &LoadFailed})
        *flag = false;
    onAdRewarded.clear();
    onAdReady.clear();
    onAdClosed.clear();
    onAdLeavingApplication.clear();
    subscribed_ = false;
    failuresInARow_ = 0;
    retryAt_ = -1;
}

}  // namespace game
