#pragma once
// Hides the small banner while its own object (a dialog) is shown.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class BannerOnExit : public engine::Component {
public:
    engine::Ref<engine::Object> bannerViewSmall;

    void onEnable() override;
    void onDisable() override;
};

}  // namespace game
