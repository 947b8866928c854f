#pragma once
// The side panel's block of twenty enemy icons, in two rows of ten. The spawner hides one
// icon per released tank, from the last backwards.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {
struct Template;
}

namespace game {

class InterfaceAI : public engine::Component {
public:
    static constexpr float kLeft = -4384.f;  // x of each row's first icon
    static constexpr float kStep = 33.f;     // between icons, across and down

    const engine::Template* InterfAITank = nullptr;
    engine::Vec3 PosInterfAI{kLeft, 787, 0};  // where the next icon goes

    void onStart() override;
};

}  // namespace game
