#pragma once
// The one advertisement manager of the process: it outlives every screen (a manager that a
// later screen brings finds the first and destroys itself). It keeps the ad objects that
// are on screen, to hide and show them together, and shows a full-screen ad behind a short
// loading indicator: an interstitial, or a rewarded video whose outcome it hands to the
// level's referee.

#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
struct Template;
}

namespace game {

class RewardedContinue;

class AdvertismentManager : public engine::Component {
public:
    static constexpr int kVideoChecks = 20;          // then the wait gives up
    static constexpr float kVideoCheckEvery = 0.1f;  // real seconds
    static constexpr float kLoadingShown = 0.2f;     // real seconds before and after a show

    static engine::Ref<AdvertismentManager> instance;

    std::vector<engine::Ref<engine::Object>> adsOnScreen;
    const engine::Template* loadingPrefab = nullptr;  // made under this object
    bool shouldClose = false;
    bool shouldGiveReward = false;

    AdvertismentManager();
    void onCreate() override;

    void RegisterAd(engine::Object& ad);
    void UnregisterAd(engine::Object& ad);
    void DisableAds();
    void EnableAds();
    void ShowInterstitial();
    // Shows the rewarded video, then hands the respawn or the loss to the level.
    void ShowVideoAd(engine::Ref<RewardedContinue> gameLevelProgress);
    void VideoWatched();
    void VideoClosed();

    engine::Routine ShowInterstitialAd();
    engine::Routine WaitForVideo(engine::Ref<RewardedContinue> gameLevelProgress);

private:
    engine::Object* MakeLoading();
    void HandOver(const engine::Ref<RewardedContinue>& gameLevelProgress);
};

}  // namespace game
