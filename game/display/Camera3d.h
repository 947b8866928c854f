#pragma once
// Keeps its object on a target: every frame the object jumps to the target's position, all
// three coordinates. The console stands on the level camera this way.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class Camera3d : public engine::Component {
public:
    engine::Ref<engine::Object> player;  // the object followed

    void onFrame() override;
};

}  // namespace game
