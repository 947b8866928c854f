/*
 * Runs the full-screen ads as routines timed in real seconds, and switches the registered ads off
 * and on together. ShowVideoAd clears two flags and starts WaitForVideo, which polls while
 * VideoClosed and VideoWatched set them from the video's events; HandOver then passes the result
 * to the level. The flags belong to the manager and not to a single show, so they must be cleared
 * before each video starts.
 */
#include "game/ads/AdvertismentManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/ads/RewardedContinue.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/ads/UlvexRewardVideo.h"

namespace game {

engine::Ref<AdvertismentManager> AdvertismentManager::instance;

AdvertismentManager::AdvertismentManager() {
    listenWhileEnabled(UlvexRewardVideo::onAdClosed, [this] { VideoClosed(); });
    listenWhileEnabled(UlvexRewardVideo::onAdRewarded, [this] { VideoWatched(); });
}

void AdvertismentManager::onCreate() {
    if (!instance) {
        instance = engine::refOf(this);
        object().setSurvivesSceneLoad(true);
    } else if (instance.get() != this) {
        // The whole object goes, not just this component, along with anything else it carries.
        world().destroy(object());
    }
}

void AdvertismentManager::RegisterAd(engine::Object& ad) {
    engine::log::info("AdvertismentManager - RegisterAd + ", ad.name());
    adsOnScreen.push_back(ad.ref());
}

void AdvertismentManager::UnregisterAd(engine::Object& ad) {
    // Compares the objects behind the references and drops the first match; an ad that is not
    // listed is passed over.
    auto it = std::find_if(adsOnScreen.begin(), adsOnScreen.end(),
                           [&](const engine::Ref<engine::Object>& r) { return r.get() == &ad; });
    if (it != adsOnScreen.end()) adsOnScreen.erase(it);
}

void AdvertismentManager::DisableAds() {
    // A listed reference can be empty, hence the check before each use.
    for (const auto& ad : adsOnScreen)
        if (engine::Object* o = ad.get()) o->setActive(false);
}

void AdvertismentManager::EnableAds() {
    for (const auto& ad : adsOnScreen)
        if (engine::Object* o = ad.get()) o->setActive(true);
}

void AdvertismentManager::ShowInterstitial() {
    start(ShowInterstitialAd());
}

engine::Object* AdvertismentManager::MakeLoading() {
    return loadingPrefab ? &world().instantiate(*loadingPrefab, &object()) : nullptr;
}

engine::Routine AdvertismentManager::ShowInterstitialAd() {
    engine::Ref<engine::Object> loading;
    if (engine::Object* made = MakeLoading()) loading = made->ref();
    co_await engine::WaitRealSeconds(kLoadingShown);
    UlvexInterstitial::ShowById(0);
    co_await engine::WaitRealSeconds(kLoadingShown);
    world().destroy(loading);
}

void AdvertismentManager::ShowVideoAd(engine::Ref<RewardedContinue> gameLevelProgress) {
    shouldClose = false;
    shouldGiveReward = false;
    start(WaitForVideo(std::move(gameLevelProgress)));
}

// Ends when the video has been closed or watched, or after 21 waits (2.1 s) at the latest;
// the reward flag at that moment decides.
engine::Routine AdvertismentManager::WaitForVideo(engine::Ref<RewardedContinue> gameLevelProgress) {
    engine::Ref<engine::Object> loading;
    if (engine::Object* made = MakeLoading()) loading = made->ref();
    co_await engine::WaitRealSeconds(kLoadingShown);
    UlvexRewardVideo::ShowRewardVideo();
    // The flag is tested before each wait, so if it is already set when the show request returns,
    // the loop ends without waiting.
    for (int checks = 0; !shouldClose && checks <= kVideoChecks; ++checks)
        co_await engine::WaitRealSeconds(kVideoCheckEvery);
    world().destroy(loading);
    HandOver(gameLevelProgress);
}

void AdvertismentManager::HandOver(const engine::Ref<RewardedContinue>& gameLevelProgress) {
    engine::log::info(shouldGiveReward ? "True" : "False");
    // The level may have gone while the video ran; the outcome is then dropped.
    RewardedContinue* level = gameLevelProgress.get();
    if (!level) return;
    // playerSpawn is a routine and has to be started, while adsNo is a plain call.
    if (shouldGiveReward)
        start(level->playerSpawn());
    else
        level->adsNo();
}

void AdvertismentManager::VideoWatched() {
    engine::log::info("video was watched");
    shouldClose = true;
    shouldGiveReward = true;
}

// Leaves the reward flag alone, so a close that follows a watched video does not take the reward
// back.
void AdvertismentManager::VideoClosed() {
    engine::log::info("video was closed");
    shouldClose = true;
}

}  // namespace game
