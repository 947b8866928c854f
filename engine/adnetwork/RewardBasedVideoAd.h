#pragma once
// The network's one rewarded video: loaded for a unit, asked whether it is loaded, shown.
// Its five notices arrive on the network's thread: loaded, failed to load (with the
// reason), rewarded (the video played to its end), closed, and leaving the application.

#include <memory>
#include <string>

#include "engine/adnetwork/AdFormats.h"
#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/AdRequest.h"
#include "engine/adnetwork/Notice.h"

namespace engine {

struct AdSlot;
using AdNetworkCore = AdNetwork::Core;

class RewardBasedVideoAd {
public:
    explicit RewardBasedVideoAd(AdNetwork& network);
    ~RewardBasedVideoAd();
    RewardBasedVideoAd(const RewardBasedVideoAd&) = delete;
    RewardBasedVideoAd& operator=(const RewardBasedVideoAd&) = delete;

    void LoadAd(const AdRequest& request, const std::string& unitId);
    bool IsLoaded() const;
    // A load is on its way.
    bool IsLoading() const;
    // Shows the loaded video; ignored (with a log line) when none is loaded.
    void Show();

    Notice<AdReward>& OnAdRewarded;
    Notice<>& OnAdClosed;
    Notice<>& OnAdLoaded;
    Notice<std::string>& OnAdFailedToLoad;
    Notice<>& OnAdLeavingApplication;

private:
    RewardBasedVideoAd(std::shared_ptr<AdSlot> slot, std::shared_ptr<AdNetworkCore> core);
    std::shared_ptr<AdSlot> slot_;
    std::shared_ptr<AdNetworkCore> core_;
};

}  // namespace engine
