#include "engine/physics/TriggerBox.h"

#include <cmath>

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/physics/Physics.h"

namespace engine {

Rect TriggerBox::worldBounds() const {
    const Affine& m = transform().worldMatrix();
    Vec3 c = m.apply({offset.x, offset.y, 0});
    // Half extents of the box after rotation and scale, projected on the x and y axes.
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    float ex = std::fabs(m.m[0][0]) * hx + std::fabs(m.m[0][1]) * hy;
    float ey = std::fabs(m.m[1][0]) * hx + std::fabs(m.m[1][1]) * hy;
    return {c.x - ex, c.y - ey, ex * 2, ey * 2};
}

void TriggerBox::transformChanged() {
    world().physics().noteMoved(*this);
}

void TriggerBox::onEnable() {
    world().physics().add(*this);
}
void TriggerBox::onDisable() {
    world().physics().remove(*this);
}
void TriggerBox::onDestroy() {
    world().physics().remove(*this);
}

}  // namespace engine
