#pragma once
// One side of the field's edge: rings when a bullet hits it.

#include "engine/object/Component.h"

namespace game {

class BorderTrigger : public engine::Component {
public:
    void onStart() override;
    void onContactBegin(engine::Object& other) override;
};

}  // namespace game
