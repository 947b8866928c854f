/*
 * Holds the settings record that the ad components share and sets the other classes up from it.
 * The components call LoadDataFromFile at creation; the first successful read goes through
 * UseData, which fills the interstitial and rewarded video classes and starts their first loads,
 * and later calls return at once. From then on those classes come back for unit ids, the network
 * and requests. network_ is borrowed from the world and is not deleted here.
 */
#include "game/ads/UlvexWrapper.h"

#include "engine/base/Log.h"
#include "engine/world/World.h"
#include "game/ads/AdvertismentManager.h"
#include "game/ads/Serializer.h"
#include "game/ads/UlvexFakeIds.h"
#include "game/ads/UlvexInterstitial.h"
#include "game/ads/UlvexRewardVideo.h"

namespace game {

bool UlvexWrapper::DataLoaded = false;
UlvexData UlvexWrapper::ulvexData;
std::optional<std::string> UlvexWrapper::rating;
bool UlvexWrapper::childContent = false;
engine::AdNetwork* UlvexWrapper::network_ = nullptr;

void UlvexWrapper::LoadDataFromFile(engine::World& world) {
    if (DataLoaded) return;
    ulvexData = UlvexData{};
    std::optional<UlvexData> record = Serializer::LoadSettings(world.resources());
    if (!record) return;  // the default record stays, and the next component tries again
    UseData(world, *record);
}

void UlvexWrapper::UseData(engine::World& world, const UlvexData& record) {
    ulvexData = record;
    network_ = &world.ads();
    // ulvexData and network_ are set above because the preloads below read them through GetAdId,
    // network() and createAdRequest. The slots must exist before PrecacheInterstitials, which
    // walks them, and the video pointer before PrecacheRewardVideo, which returns when it is null.
    if (ulvexData.Enabled) {
        rating = ulvexData.rating;
        childContent = ulvexData.childContent;
        // back() on an empty list is undefined, hence the test.
        UlvexInterstitial::appId = ulvexData.appId.empty() ? "" : ulvexData.appId.back();
        UlvexInterstitial::CreateSlots(ulvexData.AndroidInterstitialId.size());
        UlvexRewardVideo::rewardBasedVideoAd = &world.ads().rewardBasedVideo();
        UlvexInterstitial::PrecacheInterstitials();
        UlvexRewardVideo::PrecacheRewardVideo();
    }
    DataLoaded = true;
}

std::optional<std::string> UlvexWrapper::GetAdId(AdType type, int id) {
    // The id goes unchecked here: any number gets the test unit of its kind.
    if (ulvexData.TestMode) {
        switch (type) {
            case AdType::Banner:
                return UlvexFakeIds::AndroidBannerId;
            case AdType::Interstitial:
                return UlvexFakeIds::AndroidInterstitialId;
            case AdType::RewardVideo:
                return UlvexFakeIds::AndroidRewardVideoId;
            case AdType::appId:
                return "";
        }
    }
    const std::vector<std::string>* list = nullptr;
    const char* name = "";
    switch (type) {
        case AdType::Banner:
            list = &ulvexData.AndroidBannersId, name = "AndroidBannersId";
            break;
        case AdType::Interstitial:
            list = &ulvexData.AndroidInterstitialId, name = "AndroidInterstitialId";
            break;
        case AdType::RewardVideo:
            list = &ulvexData.AndroidRewardVideoId, name = "AndroidRewardVideoId";
            break;
        case AdType::appId:
            return "";
    }
    // With one entry only id 0 passes; callers take the empty result as no ad to make.
    if (id < 0 || static_cast<size_t>(id) >= list->size()) {
        engine::log::error("[ENG][GetAdId] no unit ", id, " in ", name, " (", list->size(),
                           " entries): no ad");
        return std::nullopt;
    }
    return (*list)[static_cast<size_t>(id)];
}

// Depends on ulvexData, so a request built before UseData would carry the default record's values.
engine::AdRequest UlvexWrapper::createAdRequest() {
    rating = ulvexData.rating;
    childContent = ulvexData.childContent;
    engine::log::debug("[ENG][createAdRequest] rating ", rating.value_or("(none)"));
    engine::log::debug("[ENG][createAdRequest] childContent ", childContent ? "true" : "false");
    return engine::AdRequest::Builder()
        .AddKeyword("game")
        .TagForChildDirectedTreatment(childContent)
        .AddExtra("max_ad_content_rating", rating.value_or(""))
        .Build();
}

bool UlvexWrapper::SaveDataToFile(const UlvexData& record, const std::string& path,
                                  std::string& error) {
    return Serializer::SaveSettings(record, path, error);
}

engine::AdNetwork* UlvexWrapper::network() {
    return network_;
}

void UlvexWrapper::Reset() {
    DataLoaded = false;
    ulvexData = UlvexData{};
    rating.reset();
    childContent = false;
    network_ = nullptr;
}

// All four are reset together: were subscribed_ left true, for one, the next world's video would
// get no handlers.
void ResetAds() {
    UlvexInterstitial::Reset();
    UlvexRewardVideo::Reset();
    UlvexWrapper::Reset();
    AdvertismentManager::instance = nullptr;
}

}  // namespace game
