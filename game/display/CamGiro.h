#pragma once
// Turns a camera with the device's gyroscope: a parent made at start carries the yaw, the
// camera itself the pitch. The rates are applied as they come, in degrees, once a frame; a
// device without a gyroscope (the desktop) reports rates of 0 and nothing turns.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class CamGiro : public engine::Component {
public:
    engine::Ref<engine::Object> CamParent;  // made at start, named "CamParent"

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
