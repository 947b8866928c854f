#pragma once
// A banner that shows while its object is active: each activation makes a new banner view
// of unit `bannerNumber` at `adPosition`, of the size `Size` names, loads and shows it; the
// object's deactivation hides it. A size out of the list makes the standard 320 x 50.
// A banner whose object is a UI element shows over that element's middle, and follows it
// when the screen's layout moves it.

#include <memory>

#include "engine/adnetwork/AdFormats.h"
#include "engine/adnetwork/BannerView.h"
#include "engine/object/Component.h"
#include "game/ads/UlvexData.h"

namespace game {

class UlvexBanner : public engine::Component {
public:
    int bannerNumber = 0;
    BannerSize Size = BannerSize::Banner;
    engine::AdPosition adPosition = engine::AdPosition::Bottom;
    engine::AdOffset adOffset;  // from adPosition, where the screen's layout asks for it
    std::unique_ptr<engine::BannerView> bannerView;  // the current one

    static engine::AdSize SizeOf(BannerSize size);

    void onCreate() override;
    void onEnable() override;
    void onDisable() override;
    void onLateFrame() override;
    void ShowBanner();

private:
    // Where the banner goes: at adPosition moved by adOffset, or over its own element.
    engine::AdPosition PlaceOf(engine::AdOffset& offset) const;
};

}  // namespace game
