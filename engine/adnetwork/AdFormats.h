#pragma once
// The network's formats: banners of a few sizes at a place on the screen, full-screen
// interstitials, and the rewarded video; and what the network serves into them.

#include <cstdint>
#include <string>

namespace engine {

enum class AdFormat { Banner, Interstitial, RewardedVideo };

// A banner's size in density-independent units; the smart banner spans the screen's width
// and takes its height from the screen's.
struct AdSize {
    int width = 320;
    int height = 50;
    bool fullWidth = false;

    static constexpr AdSize Banner() { return {320, 50, false}; }
    static constexpr AdSize MediumRectangle() { return {300, 250, false}; }
    static constexpr AdSize IABBanner() { return {468, 60, false}; }
    static constexpr AdSize Leaderboard() { return {728, 90, false}; }
    static constexpr AdSize SmartBanner() { return {0, 0, true}; }
    bool operator==(const AdSize&) const = default;
};

enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight, Center };
// A banner moved from its position, in density-independent units (x to the right, y up).
struct AdOffset {
    int x = 0;
    int y = 0;
    bool operator==(const AdOffset&) const = default;
};

// What fills a loaded ad: one of the creatives the app gave the network for that format.
// Ads of the network's test units say so on screen.
struct AdCreative {
    AdFormat format = AdFormat::Interstitial;
    std::string name;
    bool test = false;
};

// What a watched rewarded video earns, as the network's dashboard sets it.
struct AdReward {
    std::string type = "life";
    double amount = 1;
};

}  // namespace engine
