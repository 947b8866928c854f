#pragma once
// The advertising settings record, read from the resource "ulvexSerializedData", and the
// numbers the wrapper's components use.

#include <optional>
#include <string>
#include <vector>

namespace game {

struct UlvexData {
    bool Enabled = true;                // advertising is on; off: nothing is loaded or shown
    bool TestMode = false;              // the network's test units instead of the game's own
    std::optional<std::string> rating;  // the highest content rating, sent with interstitials
    bool childContent = false;          // requests are tagged as child-directed
    std::vector<std::string> AndroidRewardVideoId{""};
    std::vector<std::string> iOSRewardVideoId{""};  // the other phone platform: not read
    std::vector<std::string> AndroidBannersId{""};
    std::vector<std::string> iOSBannersId{""};
    std::vector<std::string> AndroidInterstitialId{""};  // one slot per entry
    std::vector<std::string> iOSInterstitialId{""};
    std::vector<std::string> appId{""};  // the last entry is the one used

    bool operator==(const UlvexData&) const = default;
};

enum class AdType { Banner = 0, Interstitial = 1, RewardVideo = 2, appId = 3 };
// A size out of this list (a scene may hold any number) makes a 320 x 50 banner.
enum class BannerSize : int {
    Banner = 0,
    MediumRectangle = 1,
    IABBaner = 2,
    Leaderboard = 3,
    SmartBanner = 4
};
enum class ShowFrequency { Always = 0, SingleTime = 1, SpecifiedIntervals = 2 };
enum class UlvexBannerEnum { Banner0 = 0 };
enum class UlvexInterstitialEnum { Interstitial0 = 0 };
enum class UlvexRewardVideoEnum { RewardVideo0 = 0 };

}  // namespace game
