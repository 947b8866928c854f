/*
 * Keeps one preloaded full-screen ad per slot and replaces it as soon as it is shown. The settings
 * read calls CreateSlots and then PrecacheInterstitials; after that onEnable decides by the slot's
 * counter whether to show, and ShowById shows the ad and has PrecacheInterstitialById load the
 * next. The slots and counters are static, so all components and callers share them. The slot
 * vectors have the same length, and code that touches the ads or their handlers holds mutex_.
 */
#include "game/ads/UlvexInterstitial.h"

#include "engine/adnetwork/AdNetwork.h"
#include "engine/base/Log.h"
#include "game/ads/UlvexWrapper.h"

namespace game {

std::string UlvexInterstitial::appId;
std::vector<std::unique_ptr<engine::InterstitialAd>> UlvexInterstitial::InterstitialAds;
std::vector<int> UlvexInterstitial::InterstitialShowCounter;
std::atomic<bool> UlvexInterstitial::IsClosed{false}, UlvexInterstitial::IsAdOpening{false},
    UlvexInterstitial::IsAdFailedToLoad{false}, UlvexInterstitial::IsAdLoaded{false},
    UlvexInterstitial::IsAdLeavingApplication{false};
std::recursive_mutex UlvexInterstitial::mutex_;
std::vector<UlvexInterstitial::Handlers> UlvexInterstitial::handlers_;
std::vector<std::unique_ptr<engine::InterstitialAd>> UlvexInterstitial::shown_;

namespace {
// Checks the ads' size alone, which stands for handlers_ and shown_ too; callers hold mutex_ while
// they use the slot.
bool ValidSlot(int id) {
    return id >= 0 && static_cast<size_t>(id) < UlvexInterstitial::InterstitialAds.size();
}
}  // namespace

void UlvexInterstitial::onCreate() {
    UlvexWrapper::LoadDataFromFile(world());
}

void UlvexInterstitial::onEnable() {
    if (!UlvexWrapper::Enabled()) return;
    int n = interstitialNumber;
    // Also the way out while no settings have been read: the default record counts as enabled, but
    // there are no counters yet.
    if (n < 0 || static_cast<size_t>(n) >= InterstitialShowCounter.size()) {
        engine::log::error("[ENG][UlvexInterstitial] no interstitial slot ", n);
        return;
    }
    int& c = InterstitialShowCounter[static_cast<size_t>(n)];
    switch (frequency) {
        case ShowFrequency::Always:
            ShowInterstitial();
            break;
        case ShowFrequency::SingleTime:
            if (c <= 0) ShowInterstitial();
            break;
        case ShowFrequency::SpecifiedIntervals:
            // The counter counts enablings here, shown or not. With interval 3 it shows at 0 and
            // moves to 1, only counts at 1 and 2, and shows again at 3. The max keeps an interval
            // of 0 from dividing by zero.
            if (c % std::max(1, interval) == 0)
                ShowInterstitial();
            else
                ++c;
            break;
    }
}

void UlvexInterstitial::ShowInterstitial() {
    // Counted before ShowById looks at the ad, so an attempt with nothing loaded uses up a turn as
    // well. The index needs no check because onEnable has made it.
    ++InterstitialShowCounter[static_cast<size_t>(interstitialNumber)];
    ShowById(interstitialNumber);
}

void UlvexInterstitial::ShowById(int id) {
    std::lock_guard lock(mutex_);
    if (!UlvexWrapper::Enabled() || !ValidSlot(id)) return;
    engine::InterstitialAd* ad = InterstitialAds[static_cast<size_t>(id)].get();
    if (!ad || !ad->IsLoaded()) return;
    ad->Show();
    // Takes mutex_ again on the same thread, which is why the mutex is recursive.
    PrecacheInterstitialById(id);
}

void UlvexInterstitial::PrecacheInterstitials() {
    std::lock_guard lock(mutex_);
    for (int i = 0; ValidSlot(i); ++i) {
        std::optional<std::string> unit = UlvexWrapper::GetAdId(AdType::Interstitial, i);
        if (!unit || !UlvexWrapper::network()) continue;
        InterstitialAds[static_cast<size_t>(i)] =
            std::make_unique<engine::InterstitialAd>(*UlvexWrapper::network(), *unit);
        // Attached before the load starts, so that a quick loaded or failed notice finds its
        // handler.
        SubscribeToEvents(i);
        InterstitialAds[static_cast<size_t>(i)]->LoadAd(UlvexWrapper::createAdRequest());
    }
}

void UlvexInterstitial::PrecacheInterstitialById(int id) {
    std::lock_guard lock(mutex_);
    std::optional<std::string> unit = UlvexWrapper::GetAdId(AdType::Interstitial, id);
    if (!ValidSlot(id) || !unit || !UlvexWrapper::network()) return;
    // The shown ad steps aside with its handlers; its replacement has none of its own.
    shown_[static_cast<size_t>(id)] = std::move(InterstitialAds[static_cast<size_t>(id)]);
    InterstitialAds[static_cast<size_t>(id)] =
        std::make_unique<engine::InterstitialAd>(*UlvexWrapper::network(), *unit);
    // The old ids belong to the ad now in shown_; kept here, a later UnsubscribeToEvents would use
    // them on the new ad.
    handlers_[static_cast<size_t>(id)] = {};
    InterstitialAds[static_cast<size_t>(id)]->LoadAd(UlvexWrapper::createAdRequest());
}

void UlvexInterstitial::SubscribeToEvents(int id) {
    if (!UlvexWrapper::Enabled()) {
        engine::log::info("[ENG][SubscribeToEvents] UlvexData is disabled");
        return;
    }
    engine::log::info("[ENG][SubscribeToEvents] UlvexData is enabled");
    std::lock_guard lock(mutex_);
    if (!ValidSlot(id) || !InterstitialAds[static_cast<size_t>(id)]) return;
    engine::InterstitialAd& ad = *InterstitialAds[static_cast<size_t>(id)];
    Handlers& h = handlers_[static_cast<size_t>(id)];
    h.opening = ad.OnAdOpening.add([] {
        engine::log::info("[Eng] Ad is opening");
        IsAdOpening = true;
    });
    h.loaded = ad.OnAdLoaded.add([] {
        engine::log::info("[Eng] Ad is loaded");
        IsAdLoaded = true;
    });
    h.closed = ad.OnAdClosed.add([] {
        engine::log::info("[Eng] Ad is closed");
        IsClosed = true;
    });
    h.failed = ad.OnAdFailedToLoad.add([](const std::string& reason) {
        engine::log::info("[Eng] Ad is failed to load");
        engine::log::debug("[Eng] the network says: ", reason);
        IsAdFailedToLoad = true;
        UnsubscribeToEvents();
    });
    h.leaving = ad.OnAdLeavingApplication.add([] {
        engine::log::info("[Eng] Ad is leaving application");
        IsAdLeavingApplication = true;
        UnsubscribeToEvents();
    });
}

void UlvexInterstitial::UnsubscribeToEvents() {
    if (!UlvexWrapper::Enabled()) {
        engine::log::info("[ENG][UnsubscribeToEvents] UlvexData is disabled");
        return;
    }
    engine::log::info("[ENG][UnsubscribeToEvents] UlvexData is enabled");
    std::lock_guard lock(mutex_);
    for (size_t i = 0; i < InterstitialAds.size(); ++i) {
        engine::InterstitialAd* ad = InterstitialAds[i].get();
        if (!ad) continue;
        Handlers& h = handlers_[i];
        // Each id is zeroed as it is taken, so a second call does not remove the same id again.
        ad->OnAdOpening.remove(std::exchange(h.opening, 0));
        ad->OnAdLoaded.remove(std::exchange(h.loaded, 0));
        ad->OnAdClosed.remove(std::exchange(h.closed, 0));
    }
}

void UlvexInterstitial::CreateSlots(size_t count) {
    std::lock_guard lock(mutex_);
    InterstitialAds.clear();
    // Filled with null pointers; PrecacheInterstitials puts the ads in, and a slot without a unit
    // stays null.
    InterstitialAds.resize(count);
    InterstitialShowCounter.assign(count, 0);
    handlers_.assign(count, {});
    shown_.clear();
    shown_.resize(count);
}

void UlvexInterstitial::Reset() {
    std::lock_guard lock(mutex_);
    appId.clear();
    InterstitialAds.clear();
    InterstitialShowCounter.clear();
    handlers_.clear();
    shown_.clear();
    for (std::atomic<bool>* flag :
         {&IsClosed, &IsAdOpening, &IsAdFailedToLoad, &IsAdLoaded, &IsAdLeavingApplication})
        *flag = false;
}

}  // namespace game
