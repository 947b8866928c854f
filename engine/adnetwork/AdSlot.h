#pragma once
// One loadable ad of the network (an interstitial, a banner or the rewarded video) and the
// network's core that the ad objects share with it. Private to engine/adnetwork.

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/adnetwork/AdFormats.h"
#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/AdRequest.h"
#include "engine/adnetwork/Notice.h"
#include "engine/base/Random.h"

namespace engine {

struct AdSlot {
    enum class State { Empty, Loading, Loaded, Showing };

    AdSlot(AdFormat f, std::string unit) : format(f), unitId(std::move(unit)) {}
    const AdFormat format;
    std::string unitId;
    uint64_t id = 0;  // the network's name for it (a banner's, for the presenter)

    // Guarded by the core's mutex.
    State state = State::Empty;
    AdCreative creative;
    uint64_t ticket = 0;        // the load in flight, or the last one
    uint64_t presentation = 0;  // while showing
    bool rewardEarned = false;
    // Banners only.
    AdSize size;
    AdPosition position = AdPosition::Bottom;
    AdOffset offset;
    bool wantShown = false;
    bool onScreen = false;
    bool destroyed = false;

    Notice<> loaded, opening, closed, leavingApplication;
    Notice<std::string> failedToLoad;
    Notice<AdReward> rewarded;
};

struct AdNetwork::Core {
    mutable std::mutex mutex;
    AdNetworkSettings settings;
    Random random;
    bool lockstep = true;
    bool initialized = false;
    std::vector<std::function<void()>> waitingForStart;
    double now = 0;
    AdPresenter* presenter = nullptr;
    std::map<AdFormat, std::vector<std::string>> inventory;
    std::map<uint64_t, std::weak_ptr<AdSlot>> presentations;
    std::vector<std::weak_ptr<AdSlot>> banners;
    uint64_t lastSlot = 0, lastTicket = 0, lastPresentation = 0, lastTask = 0;
    Stats stats;

    struct Task {
        double due;
        uint64_t order;
        std::function<void()> run;
    };
    std::vector<Task> scheduled;

    // The network's thread and what it has to deliver.
    std::thread worker;
    std::condition_variable wake, idle;
    std::deque<std::function<void()>> ready;
    int delivering = 0;
    bool stopping = false;

    // All below: with `mutex` held.
    void schedule(double delay, std::function<void()> run);
    void requestLoad(const std::shared_ptr<AdSlot>& slot, const AdRequest& request);
    void startLoad(const std::shared_ptr<AdSlot>& slot);
    std::shared_ptr<AdSlot> makeSlot(AdFormat format, std::string unitId);
    // Without `mutex` held.
    void show(const std::shared_ptr<AdSlot>& slot);
    void updateBanners();
    void stop();
    bool startWorker();  // false where the platform has no threads

private:
    void work();
};

}  // namespace engine
