#pragma once
// The game-over banner of the level screen: it rises from below while the player is out of
// lives or the base has fallen, 256 units per second of game time, and stops 748 units up.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace game {

class GameOverSprite : public engine::Component {
public:
    static constexpr float kRise = 748.f;
    static constexpr float kSpeed = 64.f * 4.f;

    engine::Vec3 EndPos;  // where the rise ends

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
