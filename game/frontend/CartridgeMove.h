#pragma once
// The world carousel of the main menu: five cartridges, three in view, moved with a left
// and a right arrow. `currCartridge` (1 to 3, the leftmost one in view) lasts the whole
// process, so the carousel stays where the player left it. The arrows' animators hear the
// position as "currCart".

#include <array>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Animator;
}

namespace game {

class CartridgeMove : public engine::Component {
public:
    static constexpr float kRow = 161;       // the cartridges' height in the carousel
    static constexpr float kOutside = 1500;  // left or right of the view
    // The cartridges' places for each position (rows) and world (columns).
    static constexpr std::array<std::array<float, 5>, 3> kPlaces = {{
        {-570, 0, 570, kOutside, kOutside},
        {-kOutside, -570, 0, 570, kOutside},
        {-kOutside, -kOutside, -570, 0, 570},
    }};

    engine::Ref<engine::Object> frstC, sndC, thrdC, frthC, ffthC;  // worlds 1 to 5
    engine::Ref<engine::Animator> rightArrow, leftArrow;

    void onCreate() override;
    void LBtnClicked();
    void RBtnClicked();
    void MoveBiatch();

private:
    void Moved();
};

}  // namespace game
