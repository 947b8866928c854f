/*
 * Plays the part of an ad network on a clock that the caller moves forward, with load and show
 * failures drawn at random. Loads, shows and the presenter's reports leave tasks sorted by due
 * time; advance() moves the due ones to a ready queue, and a worker thread, or the calling frame
 * where there are no threads, runs them to raise the slots' notices. A slot goes from Empty
 * through Loading, Loaded and Showing back to Empty. One mutex guards the shared state and is
 * released around notices and presenter calls, so that these can call back in.
 */
#include "engine/adnetwork/AdNetwork.h"

#include <algorithm>
#include <deque>
#include <optional>

#include "engine/adnetwork/AdPresenter.h"
#include "engine/adnetwork/AdSlot.h"
#include "engine/adnetwork/AdUnits.h"
#include "engine/adnetwork/RewardBasedVideoAd.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

// A draw that comes out true with the given share.
bool Roll(Random& random, double share) {
    // Shares at or beyond the bounds are settled without a draw, so they leave the random sequence
    // where it was.
    if (share <= 0) return false;
    if (share >= 1) return true;
    return random.value() < static_cast<float>(share);
}

const char* FormatName(AdFormat f) {
    switch (f) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::RewardedVideo:
            return "rewarded video";
    }
    return "ad";
}

// A task that raises one of a slot's plain notices, if the slot is still there.
std::function<void()> Raise(const std::shared_ptr<AdSlot>& slot, Notice<> AdSlot::*notice) {
    // The weak pointer keeps a pending notice from holding its slot alive; the locked one holds it
    // while the handlers run.
    return [weak = std::weak_ptr<AdSlot>(slot), notice] {
        if (auto s = weak.lock()) (s.get()->*notice).raise();
    };
}

}  // namespace

// ---- the core ----

void AdNetwork::Core::schedule(double delay, std::function<void()> run) {
    // Takes no lock itself: the caller must hold the mutex. After stop() has begun, new tasks are
    // dropped.
    if (stopping) return;
    Task task{now + std::max(0.0, delay), ++lastTask, std::move(run)};
    // upper_bound puts a task behind those due at the same time, so equal delays keep the order of
    // the calls: with 1.0, 2.0 and 2.0 waiting, a new 2.0 goes last.
    auto at = std::upper_bound(scheduled.begin(), scheduled.end(), task,
                               [](const Task& a, const Task& b) { return a.due < b.due; });
    scheduled.insert(at, std::move(task));
}

std::shared_ptr<AdSlot> AdNetwork::Core::makeSlot(AdFormat format, std::string unitId) {
    auto slot = std::make_shared<AdSlot>(format, std::move(unitId));
    slot->id = ++lastSlot;
    if (format == AdFormat::Banner) banners.push_back(slot);
    return slot;
}

void AdNetwork::Core::requestLoad(const std::shared_ptr<AdSlot>& slot, const AdRequest& request) {
    ++stats.loadRequests;
    if (stopping || slot->destroyed) return;
    // Only an empty slot starts a load, so a slot that is showing its ad refuses one too. The
    // refused request has already been counted.
    if (slot->state != AdSlot::State::Empty) {
        log::debug("[adnetwork] a load of ", slot->unitId,
                   " while one is loaded or in flight: ignored");
        return;
    }
    log::debug("[adnetwork] load of ", FormatName(slot->format), " ", slot->unitId, " (",
               request.keywords.size(), " keywords, ", request.extras.size(), " extras)");
    slot->state = AdSlot::State::Loading;
    // Until Initialize() the slot stays Loading, so repeated requests do not queue twice; the
    // captured shared pointer keeps it alive meanwhile.
    if (!initialized) {
        waitingForStart.push_back([this, slot] { startLoad(slot); });
        return;
    }
    startLoad(slot);
}

// The outcome is drawn now but reaches the slot only after the load delay, so later changes of the
// settings do not affect it.
void AdNetwork::Core::startLoad(const std::shared_ptr<AdSlot>& slot) {
    bool test = adunits::IsTestUnit(slot->unitId);
    std::string failure;
    AdCreative creative{slot->format, "", test};
    const std::vector<std::string>& creatives = inventory[slot->format];
    // The first reason that applies wins. With a failure rate of 0.3 and a fill rate of 0.4, an
    // ordinary unit with creatives loads about 0.7 * 0.4 = 28% of the time. Test units skip both
    // draws but still need a creative.
    if (!adunits::IsUnitId(slot->unitId))
        failure = "invalid unit id \"" + slot->unitId + "\"";
    else if (!test && Roll(random, settings.loadFailureRate))
        failure = "network error";
    else if (creatives.empty() || (!test && !Roll(random, settings.fillRate)))
        failure = "no fill";
    else
        creative.name =
            creatives[static_cast<size_t>(random.range(0, static_cast<int>(creatives.size())))];
    uint64_t ticket = slot->ticket = ++lastTicket;
    schedule(settings.loadDelay,
             [this, weak = std::weak_ptr<AdSlot>(slot), ticket, creative, failure] {
                 std::shared_ptr<AdSlot> s = weak.lock();
                 if (!s) return;
                 {
                     std::lock_guard lock(mutex);
                     // The ticket must still be the slot's latest, or this result belongs to a
                     // load that has been superseded.
                     if (s->ticket != ticket || s->state != AdSlot::State::Loading || s->destroyed)
                         return;
                     s->state = failure.empty() ? AdSlot::State::Loaded : AdSlot::State::Empty;
                     s->creative = creative;
                 }
                 // Raised after the lock is gone, so a handler can use methods that take the
                 // mutex. After a failure the slot is already Empty and can load again.
                 if (failure.empty())
                     s->loaded.raise();
                 else
                     s->failedToLoad.raise(failure);
             });
}

void AdNetwork::Core::show(const std::shared_ptr<AdSlot>& slot) {
    std::unique_lock lock(mutex);
    if (slot->state != AdSlot::State::Loaded || slot->destroyed) {
        log::info("[adnetwork] show of ", slot->unitId, " ignored: no ad is loaded");
        return;
    }
    ++stats.shows;
    uint64_t id = ++lastPresentation;
    AdCreative creative = slot->creative;
    AdPresenter* shownBy = presenter;
    // The draw comes first, so a missing presenter does not change how many random values a show
    // uses.
    bool failed = Roll(random, settings.showFailureRate) || !shownBy;
    // State and presentation are recorded before the mutex is released: a presenter that reports
    // back from inside presentFullScreen finds the slot, and a second show is refused.
    slot->state = AdSlot::State::Showing;
    slot->presentation = id;
    slot->rewardEarned = false;
    presentations[id] = slot;
    if (!failed) {
        lock.unlock();
        failed = !shownBy->presentFullScreen(id, creative);
        lock.lock();
    }
    if (!failed) {
        schedule(settings.noticeDelay, Raise(slot, &AdSlot::opening));
        return;
    }
    // The ad closes at once, unseen and earning nothing.
    ++stats.failedShows;
    log::warn("[adnetwork] the ", FormatName(slot->format), " of ", slot->unitId,
              " failed to show");
    // Forgetting the id makes any late report for this presentation a no-op. The slot gets its
    // closed notice without an opening one.
    presentations.erase(id);
    slot->state = AdSlot::State::Empty;
    schedule(settings.noticeDelay, Raise(slot, &AdSlot::closed));
}

void AdNetwork::Core::updateBanners() {
    struct Change {
        uint64_t id;
        bool show;
        AdCreative creative;
        AdSize size;
        AdPosition position;
        AdOffset offset;
    };
    std::vector<Change> changes;
    AdPresenter* shownBy = nullptr;
    {
        std::lock_guard lock(mutex);
        shownBy = presenter;
        std::erase_if(banners, [](const std::weak_ptr<AdSlot>& w) { return w.expired(); });
        for (const std::weak_ptr<AdSlot>& weak : banners) {
            std::shared_ptr<AdSlot> b = weak.lock();
            // Only a difference from onScreen becomes a change, so a steady banner causes no
            // presenter calls; a loaded one that is destroyed is hidden.
            bool wanted = b->wantShown && !b->destroyed && b->state == AdSlot::State::Loaded;
            if (wanted == b->onScreen) continue;
            b->onScreen = wanted;
            changes.push_back({b->id, wanted, b->creative, b->size, b->position, b->offset});
        }
    }
    // The marks set above stay even though nothing was drawn; setPresenter() clears them so that a
    // later presenter is told of these banners.
    if (!shownBy) return;
    for (const Change& c : changes) {
        if (c.show)
            shownBy->showBanner(c.id, c.creative, c.size, c.position, c.offset);
        else
            shownBy->hideBanner(c.id);
    }
}

// Called with the mutex held, and starts the thread only when the first task is ready. False means
// the caller must run the tasks.
bool AdNetwork::Core::startWorker() {
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
    return false;  // a browser page without threads: the frame delivers the notices itself
#else
    if (!worker.joinable()) worker = std::thread([this] { work(); });
    return true;
#endif
}

void AdNetwork::Core::work() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || !ready.empty(); });
        if (stopping) break;
        std::function<void()> task = std::move(ready.front());
        ready.pop_front();
        // Counts a task that has left the queue but is still running, so that an empty queue alone
        // does not pass for finished.
        ++delivering;
        lock.unlock();
        task();
        lock.lock();
        --delivering;
        if (ready.empty() && delivering == 0) idle.notify_all();
    }
    // Tasks not yet begun at the stop are discarded, and a waiting advance() is let go.
    ready.clear();
    idle.notify_all();
}

void AdNetwork::Core::stop() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
        scheduled.clear();
        presenter = nullptr;
    }
    // Woken and joined without the mutex, which the worker needs in order to see the flag. Must
    // not run on the worker itself, as a thread cannot join itself.
    wake.notify_all();
    if (worker.joinable()) worker.join();
}

// ---- the network ----

AdNetwork::AdNetwork(AdNetworkSettings settings) : core_(std::make_shared<Core>()) {
    core_->settings = settings;
    rewardBasedVideo_ = std::make_unique<RewardBasedVideoAd>(*this);
}

AdNetwork::~AdNetwork() {
    core_->stop();
}

void AdNetwork::Initialize(const std::string& appId) {
    std::lock_guard lock(core_->mutex);
    if (core_->initialized) return;
    // A bad id leaves the network unstarted and the waiting loads queued, so a later call with a
    // valid one can still start them.
    if (!adunits::IsAppId(appId)) {
        log::error("[adnetwork] \"", appId,
                   "\" is not an application id of the network: not started");
        return;
    }
    log::info("[adnetwork] started for ", appId);
    core_->initialized = true;
    auto waiting = std::move(core_->waitingForStart);
    // Runs under the mutex, which startLoad() expects; it only schedules, so the load delay counts
    // from this moment and no handler runs here.
    for (auto& load : waiting)
        load();
}

bool AdNetwork::initialized() const {
    std::lock_guard lock(core_->mutex);
    return core_->initialized;
}

void AdNetwork::setSettings(const AdNetworkSettings& settings) {
    std::lock_guard lock(core_->mutex);
    core_->settings = settings;
}

AdNetworkSettings AdNetwork::settings() const {
    std::lock_guard lock(core_->mutex);
    return core_->settings;
}

void AdNetwork::setSeed(uint64_t seed) {
    std::lock_guard lock(core_->mutex);
    core_->random.setSeed(seed);
}

void AdNetwork::setLockstep(bool lockstep) {
    std::lock_guard lock(core_->mutex);
    core_->lockstep = lockstep;
}

void AdNetwork::setPresenter(AdPresenter* presenter) {
    {
        std::lock_guard lock(core_->mutex);
        core_->presenter = presenter;
        // Clearing the marks makes the update below show the wanted banners afresh on the new
        // presenter. It runs outside this block because it takes the mutex itself.
        for (const std::weak_ptr<AdSlot>& b : core_->banners)
            if (auto banner = b.lock()) banner->onScreen = false;
    }
    core_->updateBanners();
}

AdPresenter* AdNetwork::presenter() const {
    std::lock_guard lock(core_->mutex);
    return core_->presenter;
}

void AdNetwork::addCreative(AdFormat format, std::string name) {
    std::lock_guard lock(core_->mutex);
    core_->inventory[format].push_back(std::move(name));
}

void AdNetwork::advance(double seconds) {
    Core& c = *core_;
    // Where there is no thread to hand them to; made only then, as a deque takes memory.
    std::optional<std::deque<std::function<void()>>> here;
    {
        std::unique_lock lock(c.mutex);
        c.now += seconds;
        size_t due = 0;
        // The tolerance absorbs rounding: ten steps of 0.1 add up to slightly under 1.0, yet a
        // task due at 1.0 still runs on the tenth.
        while (due < c.scheduled.size() && c.scheduled[due].due <= c.now + 1e-9)
            c.ready.push_back(std::move(c.scheduled[due++].run));
        c.scheduled.erase(c.scheduled.begin(), c.scheduled.begin() + static_cast<long>(due));
        if (!c.ready.empty() && !c.startWorker()) {
            // The swap empties the shared queue, and the tasks run below once the mutex is
            // released.
            here.emplace().swap(c.ready);
        } else if (!c.ready.empty()) {
            c.wake.notify_one();
            // In lockstep the frame waits until the handed-over notices are delivered. Calling
            // this from a notice on the worker would wait for itself forever.
            if (c.lockstep) c.idle.wait(lock, [&] { return c.ready.empty() && c.delivering == 0; });
        }
    }
    if (here)
        for (auto& task : *here)
            task();
    c.updateBanners();
}

double AdNetwork::now() const {
    std::lock_guard lock(core_->mutex);
    return core_->now;
}

void AdNetwork::completed(uint64_t presentation) {
    std::lock_guard lock(core_->mutex);
    auto it = core_->presentations.find(presentation);
    std::shared_ptr<AdSlot> slot = it == core_->presentations.end() ? nullptr : it->second.lock();
    // Only a rewarded video earns, and once per show: show() clears the flag. A report after
    // closed() finds no presentation.
    if (!slot || slot->format != AdFormat::RewardedVideo || slot->rewardEarned) return;
    slot->rewardEarned = true;
    core_->schedule(core_->settings.noticeDelay, [weak = std::weak_ptr<AdSlot>(slot)] {
        if (auto s = weak.lock()) s->rewarded.raise(AdReward{});
    });
}

void AdNetwork::clicked(uint64_t presentation) {
    std::lock_guard lock(core_->mutex);
    auto it = core_->presentations.find(presentation);
    if (auto slot = it == core_->presentations.end() ? nullptr : it->second.lock())
        core_->schedule(core_->settings.noticeDelay, Raise(slot, &AdSlot::leavingApplication));
}

void AdNetwork::closed(uint64_t presentation) {
    std::lock_guard lock(core_->mutex);
    auto it = core_->presentations.find(presentation);
    if (it == core_->presentations.end()) return;
    std::shared_ptr<AdSlot> slot = it->second.lock();
    // Erased first, so a repeated report does nothing. The slot is Empty at once, while its closed
    // notice follows after the delay, behind a reward reported earlier with the same delay.
    core_->presentations.erase(it);
    if (!slot) return;
    slot->state = AdSlot::State::Empty;
    core_->schedule(core_->settings.noticeDelay, Raise(slot, &AdSlot::closed));
}

RewardBasedVideoAd& AdNetwork::rewardBasedVideo() {
    return *rewardBasedVideo_;
}

AdNetwork::Stats AdNetwork::stats() const {
    std::lock_guard lock(core_->mutex);
    return core_->stats;
}

}  // namespace engine
