/*
 * Puts a banner view on screen when the object is enabled and keeps it in place. The settings are
 * read at creation through UlvexWrapper, which then supplies the unit and the network for the
 * view. Both the making of a view and the late frame step take their position from PlaceOf, so the
 * two agree. bannerView stays null until a view has been made, so it is tested before use.
 */
#include "game/ads/UlvexBanner.h"

#include <cmath>

#include "engine/adnetwork/AdNetwork.h"
#include "engine/object/Object.h"
#include "engine/render/ui/UiRect.h"
#include "game/ads/AdOverlay.h"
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
    // The network is null until a settings read succeeds; the default record counts as enabled, so
    // Enabled() alone does not rule that case out.
    if (!unit || !network) return;
    // A new view each time; the one before, hidden already, goes with it.
    engine::AdOffset offset;
    engine::AdPosition position = PlaceOf(offset);
    bannerView =
        std::make_unique<engine::BannerView>(*network, *unit, SizeOf(Size), position, offset);
    bannerView->LoadAd(engine::AdRequest{});
    bannerView->Show();
}

void UlvexBanner::onLateFrame() {
    if (!bannerView || !object().get<engine::UiRect>()) return;
    engine::AdOffset offset;
    engine::AdPosition position = PlaceOf(offset);
    bannerView->SetPosition(position, offset);
}

engine::AdPosition UlvexBanner::PlaceOf(engine::AdOffset& offset) const {
    const auto* rect = object().get<engine::UiRect>();
    const AdOverlay* overlay = AdOverlay::Of(world());
    float scale = 1;
    engine::Rect canvas;
    if (!rect || !overlay || !rect->canvasFrame(scale, canvas)) {
        offset = adOffset;
        return adPosition;
    }
    // From the screen's middle to the element's, in the overlay's dp.
    engine::Vec2 moved = (rect->canvasRect().center() - canvas.center()) * scale;
    float perDp = overlay->PixelsPerDp();
    // Canvas units times scale give pixels, and pixels over perDp give dp: 100 units at scale 3
    // with 2 pixels per dp make an offset of 150.
    offset = {static_cast<int>(std::lround(moved.x / perDp)),
              static_cast<int>(std::lround(moved.y / perDp))};
    return engine::AdPosition::Center;
}

}  // namespace game
