#pragma once
// Advertising for a test world: the wrapper set up from a record of the network's test
// units, the network started with quick loads, the ad overlay in front of it, and the
// rewarded video's frame step on an object of its own.

#include <functional>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/adnetwork/RewardBasedVideoAd.h"
#include "engine/world/World.h"
#include "game/ads/AdOverlay.h"
#include "game/ads/UlvexData.h"
#include "game/ads/UlvexRewardVideo.h"
#include "game/ads/UlvexWrapper.h"

namespace testing_support {

inline constexpr const char* kTestAppId = "bhn-app-pub-0000000000000000~0000000001";

inline game::UlvexData TestAdSettings() {
    game::UlvexData record;
    record.TestMode = true;
    record.rating = "G";
    record.appId = {kTestAppId};
    return record;
}

// Quick loads; the rest as `settings` says.
inline engine::AdNetworkSettings QuickAds(engine::AdNetworkSettings settings = {}) {
    settings.loadDelay = 0.1;
    return settings;
}

// Starts advertising in `world` as the game does, with `art` drawing the ads (none: bare
// frames). The video's frame step lives on an object that survives scene loads.
inline game::AdOverlay& StartAds(engine::World& world, game::UlvexData record = TestAdSettings(),
                                 engine::AdNetworkSettings settings = QuickAds()) {
    world.ads().setSettings(settings);
    for (auto format : {engine::AdFormat::Banner, engine::AdFormat::Interstitial,
                        engine::AdFormat::RewardedVideo})
        world.ads().addCreative(format, "house");
    game::AdOverlay& overlay = game::AdOverlay::Create(world, nullptr);
    world.ads().Initialize(record.appId.back());
    game::UlvexWrapper::UseData(world, record);
    engine::Object& dispatch = world.create("Reward Video");
    dispatch.setSurvivesSceneLoad(true);
    dispatch.add<game::UlvexRewardVideo>();
    return overlay;
}

// Runs frames of `frame` seconds until `done` holds, at most `limit` frames; true if it did.
inline bool RunUntil(engine::World& world, const std::function<bool()>& done, int limit = 1000,
                     double frame = 0.02) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        world.runFrame(frame);
    }
    return done();
}

inline bool VideoLoaded() {
    return game::UlvexRewardVideo::rewardBasedVideoAd &&
           game::UlvexRewardVideo::rewardBasedVideoAd->IsLoaded();
}

}  // namespace testing_support
