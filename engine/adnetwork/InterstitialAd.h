#pragma once
// A full-screen ad of one unit: loaded once, shown once. Its five notices arrive on the
// network's thread: loaded, failed to load (with the reason), opening, closed, and leaving
// the application.

#include <memory>
#include <string>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/AdRequest.h"
#include "engine/adnetwork/Notice.h"

namespace engine {

struct AdSlot;
using AdNetworkCore = AdNetwork::Core;

class InterstitialAd {
public:
    InterstitialAd(AdNetwork& network, const std::string& unitId);
    ~InterstitialAd();
    InterstitialAd(const InterstitialAd&) = delete;
    InterstitialAd& operator=(const InterstitialAd&) = delete;

    const std::string& unitId() const;
    void LoadAd(const AdRequest& request);
    bool IsLoaded() const;
    // Shows the loaded ad; ignored (with a log line) when none is loaded.
    void Show();

    Notice<>& OnAdLoaded;
    Notice<std::string>& OnAdFailedToLoad;
    Notice<>& OnAdOpening;
    Notice<>& OnAdClosed;
    Notice<>& OnAdLeavingApplication;

private:
    InterstitialAd(std::shared_ptr<AdSlot> slot, std::shared_ptr<AdNetworkCore> core);
    std::shared_ptr<AdSlot> slot_;
    std::shared_ptr<AdNetworkCore> core_;
};

}  // namespace engine
