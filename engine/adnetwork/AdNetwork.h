#pragma once
// Our own advertising network, run inside the app: it serves the app's house ads (the
// creatives the app hands it) into banners, interstitials and the one rewarded video.
//
// It behaves as a network reached over the air would. A load is answered some time later
// (AdNetworkSettings), and every notice (loaded, failed to load, opening, rewarded, closed,
// leaving the application) is delivered on the network's own thread, never on the caller's.
// Its clock is the app's: `advance`, once a frame on the main thread, moves it on and hands
// the notices that are due to the network's thread. In lockstep (the default) it then waits
// until they have all been delivered, so that a run replays exactly; otherwise they land
// whenever the network's thread gets to them, at any point of the frame.
//
// The ads appear through the app's AdPresenter, which reports back when a full-screen ad is
// closed (and when a rewarded video has played to its end). The network knows nothing of
// the app beyond the names of its creatives.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/adnetwork/AdFormats.h"
#include "engine/adnetwork/AdNetworkSettings.h"

namespace engine {

class AdPresenter;
class RewardBasedVideoAd;

class AdNetwork {
public:
    explicit AdNetwork(AdNetworkSettings settings = {});
    ~AdNetwork();
    AdNetwork(const AdNetwork&) = delete;
    AdNetwork& operator=(const AdNetwork&) = delete;

    // Starts the network for an application. Loads asked for before it wait for it; an
    // identifier not of the network's form (AdUnits.h) is refused with a log line, and the
    // network stays unstarted. Starting again changes nothing.
    void Initialize(const std::string& appId);
    bool initialized() const;

    void setSettings(const AdNetworkSettings& settings);
    AdNetworkSettings settings() const;
    void setSeed(uint64_t seed);  // the network's own draws (fill, failures, creatives)
    void setLockstep(bool lockstep);
    void setPresenter(AdPresenter* presenter);
    AdPresenter* presenter() const;
    // A creative of the app's for a format; loads of that format are filled from these.
    void addCreative(AdFormat format, std::string name);

    // Once a frame, on the main thread: moves the clock on by `seconds` and delivers what is due.
    void advance(double seconds);
    double now() const;

    // From the presenter, for a full-screen ad it put up.
    void completed(uint64_t presentation);  // the rewarded video played to its end
    void clicked(uint64_t presentation);    // the player followed the ad out of the app
    void closed(uint64_t presentation);

    // The network's one rewarded-video object.
    RewardBasedVideoAd& rewardBasedVideo();

    // Counts, for tests and logs.
    struct Stats {
        int loadRequests = 0;
        int shows = 0;
        int failedShows = 0;
    };
    Stats stats() const;

    struct Core;
    const std::shared_ptr<Core>& core() const { return core_; }

private:
    std::shared_ptr<Core> core_;
    std::unique_ptr<RewardBasedVideoAd> rewardBasedVideo_;
};

}  // namespace engine
