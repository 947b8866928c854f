#pragma once
// The network's published test units (engine/adnetwork/AdUnits.h), used in test mode in
// place of the game's own. Banner and interstitial are the same on both phone platforms;
// the rewarded videos differ.

namespace game {

struct UlvexFakeIds {
    static constexpr const char* AndroidBannerId = "bhn-app-pub-0000000000000000/1000000001";
    static constexpr const char* iOSBannerId = "bhn-app-pub-0000000000000000/1000000001";
    static constexpr const char* AndroidInterstitialId = "bhn-app-pub-0000000000000000/1000000002";
    static constexpr const char* iOSInterstitialId = "bhn-app-pub-0000000000000000/1000000002";
    static constexpr const char* AndroidRewardVideoId = "bhn-app-pub-0000000000000000/1000000003";
    static constexpr const char* iOSRewardVideoId = "bhn-app-pub-0000000000000000/1000000004";
};

}  // namespace game
