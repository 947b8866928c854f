// The three kinds of ad objects: thin handles on a slot of the network.
#include "engine/adnetwork/AdPresenter.h"
#include "engine/adnetwork/AdSlot.h"
#include "engine/adnetwork/BannerView.h"
#include "engine/adnetwork/InterstitialAd.h"
#include "engine/adnetwork/RewardBasedVideoAd.h"

namespace engine {

namespace {
// Takes the mutex that makeSlot needs held. The constructors call this first, so that the slot
// exists before their notice references are bound to it.
std::shared_ptr<AdSlot> MakeSlot(AdNetwork& network, AdFormat format, const std::string& unit) {
    std::lock_guard lock(network.core()->mutex);
    return network.core()->makeSlot(format, unit);
}

// The answer is a snapshot: the state may change as soon as the lock is released.
bool StateIs(AdNetwork::Core& core, const AdSlot& slot, AdSlot::State state) {
    std::lock_guard lock(core.mutex);
    return slot.state == state;
}
}  // namespace

// ---- the rewarded video ----

RewardBasedVideoAd::RewardBasedVideoAd(AdNetwork& network)
    : RewardBasedVideoAd(MakeSlot(network, AdFormat::RewardedVideo, ""), network.core()) {
}

// The public notices are references into the slot, so handlers attached through this object are
// attached to the slot itself, which slot_ keeps alive.
RewardBasedVideoAd::RewardBasedVideoAd(std::shared_ptr<AdSlot> slot,
                                       std::shared_ptr<AdNetworkCore> core)
    : OnAdRewarded(slot->rewarded),
      OnAdClosed(slot->closed),
      OnAdLoaded(slot->loaded),
      OnAdFailedToLoad(slot->failedToLoad),
      OnAdLeavingApplication(slot->leavingApplication),
      slot_(std::move(slot)),
      core_(std::move(core)) {
}

RewardBasedVideoAd::~RewardBasedVideoAd() = default;

void RewardBasedVideoAd::LoadAd(const AdRequest& request, const std::string& unitId) {
    std::lock_guard lock(core_->mutex);
    // The unit changes only while the slot is empty, so an ad that is loading, loaded or showing
    // keeps the unit it was requested for. The request is passed on in every state.
    if (slot_->state == AdSlot::State::Empty) slot_->unitId = unitId;
    core_->requestLoad(slot_, request);
}

bool RewardBasedVideoAd::IsLoaded() const {
    return StateIs(*core_, *slot_, AdSlot::State::Loaded);
}

bool RewardBasedVideoAd::IsLoading() const {
    return StateIs(*core_, *slot_, AdSlot::State::Loading);
}

void RewardBasedVideoAd::Show() {
    // Called without the lock, as show requires: the mutex is not recursive, and holding it here
    // would deadlock once show locked it.
    core_->show(slot_);
}

// ---- interstitials ----

InterstitialAd::InterstitialAd(AdNetwork& network, const std::string& unitId)
    : InterstitialAd(MakeSlot(network, AdFormat::Interstitial, unitId), network.core()) {
}

// Members are initialized in the order they are declared, notices before slot_, so the references
// are bound while `slot` still holds the pointer that is then moved away.
InterstitialAd::InterstitialAd(std::shared_ptr<AdSlot> slot, std::shared_ptr<AdNetworkCore> core)
    : OnAdLoaded(slot->loaded),
      OnAdFailedToLoad(slot->failedToLoad),
      OnAdOpening(slot->opening),
      OnAdClosed(slot->closed),
      OnAdLeavingApplication(slot->leavingApplication),
      slot_(std::move(slot)),
      core_(std::move(core)) {
}

// The slot is shared and can outlive this object, so it is marked as destroyed, under the lock,
// for whoever still holds it.
InterstitialAd::~InterstitialAd() {
    std::lock_guard lock(core_->mutex);
    slot_->destroyed = true;
}

const std::string& InterstitialAd::unitId() const {
    return slot_->unitId;
}

void InterstitialAd::LoadAd(const AdRequest& request) {
    std::lock_guard lock(core_->mutex);
    core_->requestLoad(slot_, request);
}

bool InterstitialAd::IsLoaded() const {
    return StateIs(*core_, *slot_, AdSlot::State::Loaded);
}

void InterstitialAd::Show() {
    core_->show(slot_);
}

// ---- banners ----

BannerView::BannerView(AdNetwork& network, const std::string& unitId, AdSize size,
                       AdPosition position, AdOffset offset)
    : slot_(MakeSlot(network, AdFormat::Banner, unitId)), core_(network.core()) {
    std::lock_guard lock(core_->mutex);
    slot_->size = size;
    slot_->position = position;
    slot_->offset = offset;
}

BannerView::~BannerView() {
    Destroy();
}

void BannerView::LoadAd(const AdRequest& request) {
    {
        std::lock_guard lock(core_->mutex);
        core_->requestLoad(slot_, request);
    }
}

void BannerView::Show() {
    setShown(true);
}

void BannerView::Hide() {
    setShown(false);
}

// The flag is tested and set under one lock, so a second call, such as the destructor's after an
// explicit Destroy, does nothing. The inner block releases the mutex before updateBanners, which
// must be called without it.
void BannerView::Destroy() {
    {
        std::lock_guard lock(core_->mutex);
        if (slot_->destroyed) return;
        slot_->destroyed = true;
    }
    core_->updateBanners();
}

// An unchanged place returns early without troubling the presenter. For a banner off the screen
// the new place is only stored. The presenter and creative are copied under the lock but used
// after it is released, so the app's drawing code never runs with the network's mutex held and may
// call back into the network.
void BannerView::SetPosition(AdPosition position, AdOffset offset) {
    AdPresenter* shownBy = nullptr;
    AdCreative creative;
    {
        std::lock_guard lock(core_->mutex);
        if (slot_->position == position && slot_->offset == offset) return;
        slot_->position = position;
        slot_->offset = offset;
        if (slot_->onScreen) shownBy = core_->presenter;
        creative = slot_->creative;
    }
    // Shown again at its new place, with the creative it has.
    if (shownBy) shownBy->showBanner(slot_->id, creative, slot_->size, position, offset);
}

// Records only what the caller wants and leaves it to updateBanners to bring the screen into line.
// Show may therefore come before the ad has loaded, since the wish stays in the slot.
void BannerView::setShown(bool shown) {
    {
        std::lock_guard lock(core_->mutex);
        slot_->wantShown = shown;
    }
    core_->updateBanners();
}

bool BannerView::IsLoaded() const {
    return StateIs(*core_, *slot_, AdSlot::State::Loaded);
}

// Tells whether the banner is really displayed, which can differ from what Show or Hide last asked
// for.
bool BannerView::onScreen() const {
    std::lock_guard lock(core_->mutex);
    return slot_->onScreen;
}

AdSize BannerView::size() const {
    return slot_->size;
}

uint64_t BannerView::id() const {
    return slot_->id;
}

}  // namespace engine
