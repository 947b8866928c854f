/*
 * At start a new parent is slipped in between the camera and its former parent; each frame the
 * gyroscope then turns the two, each about one axis.
 */
#include "game/display/CamGiro.h"

#include "engine/device/Device.h"
#include "engine/world/World.h"

namespace game {

void CamGiro::onStart() {
    engine::Object& parent = world().create("CamParent", object().parent());
    // Takes the camera's position, so that the yaw turns about that point.
    parent.transform().setPosition(transform().position());
    object().setParent(&parent);
    CamParent = parent.ref();
    world().device().setGyroscopeEnabled(true);
}

void CamGiro::onFrame() {
    engine::Object* parent = CamParent.get();
    if (!parent) return;
    engine::Vec3 rate = world().device().gyroRotationRate();
    parent->transform().rotate({0, -rate.y, 0});
    transform().rotate({rate.x, 0, 0});
}

}  // namespace game
