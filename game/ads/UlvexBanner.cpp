#include "game/ads/UlvexBanner.h"

#include "engine/adnetwork/AdNetwork.h"
#include "game/ads/UlvexWrapper.h"

namespace game {

engine::AdSize UlvexBanner::SizeOf(BannerSize size) {
    switch (size) {
        case BannerSize::Banner:
            return engine::AdSize::Banner();
        case BannerSize::MediumRectangle:
            return engine::AdSize::MediumRectangle();
        case BannerSize::IABBaner:
            return engine::AdSize::IABBanner();
        case BannerSize::Leaderboard:
            return engine::AdSize::Leaderboard();
        case BannerSize::SmartBanner:
            return engine::AdSize::SmartBanner();
    }
    return engine::AdSize::Banner();
}

void UlvexBanner::onCreate() {
    UlvexWrapper::LoadDataFromFile(world());
}

void UlvexBanner::onEnable() {
    if (UlvexWrapper::Enabled()) ShowBanner();
}

void UlvexBanner::onDisable() {
    // Only the object's deactivation hides the banner, not the component's own disabling.
    if (enabled() && UlvexWrapper::Enabled() && bannerView) bannerView->Hide();
}

void UlvexBanner::ShowBanner() {
    std::optional<std::string> unit = UlvexWrapper::GetAdId(AdType::Banner, bannerNumber);
    engine::AdNetwork* network = UlvexWrapper::network();
    if (!unit || !network) return;
    // A new view each time; the one before, hidden already, goes with it.
    bannerView =
        std::make_unique<engine::BannerView>(*network, *unit, SizeOf(Size), adPosition, adOffset);
    bannerView->LoadAd(engine::AdRequest{});
    bannerView->Show();
}

}  // namespace game
