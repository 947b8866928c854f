#include "game/ads/UlvexRewardVideo.h"

#include "game/world/SharedState.h"

namespace game {

void UlvexRewardVideo::ShowRewardVideo() {
    engine::RewardBasedVideoAd& video = shared().rewardBasedVideoAd;
    if (video.IsLoaded()) video.Show();
}

}  // namespace game
