#pragma once
// Spins a bonus picture about the z axis at 100 degrees a second.

#include "engine/object/Component.h"

namespace game {

class BonusRotateScript : public engine::Component {
public:
    static constexpr float kDegreesPerSecond = 100.f;
    void onFrame() override;
};

}  // namespace game
