#pragma once
// The game's side of the rewarded video: the shared video object and its two events live
// in the shared state (`rewardBasedVideoAd`, `onAdRewarded`, `onAdClosed`); this class
// shows the video on request. The per-frame delivery of the network's notices comes with
// the advertising network.

#include "engine/object/Component.h"

namespace game {

class UlvexRewardVideo : public engine::Component {
public:
    // Shows the video if one is loaded; otherwise nothing happens.
    static void ShowRewardVideo();
};

}  // namespace game
