#pragma once
// Full-screen ads between screens. The slots (one per interstitial unit of the settings)
// are preloaded when the settings are read; `ShowById` shows a loaded slot and loads its
// replacement. As a component it shows slot `interstitialNumber` each time it is enabled,
// as often as `frequency` says: always, the first time only, or every `interval`-th time.
//
// The network's notices arrive on its own thread; their handlers write a log line and set
// a flag, which nothing in the game reads.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/adnetwork/InterstitialAd.h"
#include "engine/object/Component.h"
#include "game/ads/UlvexData.h"

namespace game {

class UlvexInterstitial : public engine::Component {
public:
    ShowFrequency frequency = ShowFrequency::Always;
    int interval = 1;  // SpecifiedIntervals: a show on every interval-th enabling, from the first
    int interstitialNumber = 0;

    void onCreate() override;
    void onEnable() override;

    // Shows slot `id` if advertising is on and the slot is loaded, then loads its
    // replacement; otherwise nothing.
    static void ShowById(int id);
    static void PrecacheInterstitials();
    static void PrecacheInterstitialById(int id);
    static void SubscribeToEvents(int id);
    static void UnsubscribeToEvents();

    static std::string appId;
    static std::vector<std::unique_ptr<engine::InterstitialAd>> InterstitialAds;
    static std::vector<int> InterstitialShowCounter;
    static std::atomic<bool> IsClosed, IsAdOpening, IsAdFailedToLoad, IsAdLoaded,
        IsAdLeavingApplication;

    // `count` empty slots, their counters at 0.
    static void CreateSlots(size_t count);
    static void Reset();

private:
    void ShowInterstitial();
    struct Handlers {
        uint64_t opening = 0, loaded = 0, closed = 0, failed = 0, leaving = 0;
    };
    // Guards the slots and their handlers, which the notices' handlers change from the
    // network's thread.
    static std::recursive_mutex mutex_;
    static std::vector<Handlers> handlers_;
    // The ad each slot showed last: it stays until the slot's next show, so that its
    // opening and closing still reach their handlers.
    static std::vector<std::unique_ptr<engine::InterstitialAd>> shown_;
};

}  // namespace game
