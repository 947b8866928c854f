#pragma once
// Spins an eagle picture about its upright axis, 100 degrees a second; seen from above the
// picture narrows and widens like a turning coin.

#include "engine/object/Component.h"

namespace game {

class EagleRotateScript : public engine::Component {
public:
    void onFrame() override;
};

}  // namespace game
