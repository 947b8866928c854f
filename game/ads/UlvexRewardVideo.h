#pragma once
// The rewarded video. The network's notices arrive on its own thread; their handlers only
// set flags, and the component's frame step turns the flags into the game's four events on
// the main thread, in this order: leaving the application, ready, rewarded, closed (a
// closed video is loaded again first). A video watched to its end and closed within one
// frame therefore raises `onAdRewarded` before `onAdClosed`.
//
// The handlers are attached once, one load is in flight at a time, and a failed load is
// tried again after a delay that doubles with every failure in a row (up to a minute).

#include <atomic>

#include "engine/base/Event.h"
#include "engine/object/Component.h"

namespace engine {
class RewardBasedVideoAd;
}

namespace game {

class UlvexRewardVideo : public engine::Component {
public:
    static constexpr double kFirstRetry = 1;  // real seconds after the first failed load
    static constexpr double kLongestRetry = 60;

    void onCreate() override;
    void onFrame() override;

    // Shows the video if advertising is on and one is loaded. False when it could not: then
    // a load is on its way, and the caller goes on as if the video had been closed unseen.
    static bool ShowRewardVideo();
    static void PrecacheRewardVideo();
    static void SubscribeToEvents();
    static void UnSubscribeToEvents();
    // The delay before the next try after `failures` failed loads in a row.
    static double RetryDelay(int failures);

    static engine::RewardBasedVideoAd* rewardBasedVideoAd;  // the network's one video
    static std::atomic<bool> Rewarded, Closed, Ready, Leaving;
    static engine::Event<> onAdRewarded, onAdReady, onAdClosed, onAdLeavingApplication;

    static void Reset();

private:
    static void DispatchRetry(double now);
    static std::atomic<bool> LoadFailed;  // set by the failed-load handler
    static bool subscribed_;
    static uint64_t handlers_[5];
    static int failuresInARow_;
    static double retryAt_;  // real seconds; below 0: no retry waiting
};

}  // namespace game
