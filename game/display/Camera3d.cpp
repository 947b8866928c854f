/*
 * Copies the target's position once a frame; without a target the object stays where it is.
 */
#include "game/display/Camera3d.h"

#include "engine/object/Object.h"

namespace game {

void Camera3d::onFrame() {
    if (const engine::Object* target = player.get())
        transform().setPosition(target->transform().position());
}

}  // namespace game
