/*
 * Works out a shape's axis-aligned world rectangle and ties the shape to the stage's physics:
 * enabling adds it, disabling and destroying both remove it.
 */
#include "engine/physics/TriggerBox.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/physics/Physics.h"

namespace engine {

Rect TriggerBox::worldBounds() const {
    const Transform& t = transform();
    if (kept_.valid && kept_.version == t.version() && kept_.size == size && kept_.offset == offset)
        return kept_.bounds;
    const Affine& m = t.worldMatrix();
    Vec3 c = m.apply({offset.x, offset.y, 0});
    // Half extents of the box after rotation and scale, projected on the x and y axes.
    float hx = size.x * 0.5f, hy = size.y * 0.5f;
    // Absolute values make the rectangle enclose the turned box whatever the signs: a 32 by 32 box
    // turned 45 degrees gets 0.707 * 16 * 2, about 22.6.
    float ex = std::fabs(m.m[0][0]) * hx + std::fabs(m.m[0][1]) * hy;
    float ey = std::fabs(m.m[1][0]) * hx + std::fabs(m.m[1][1]) * hy;
    kept_ = {true, t.version(), size, offset, {c.x - ex, c.y - ey, ex * 2, ey * 2}};
    return kept_.bounds;
}

void TriggerBox::transformChanged() {
    stage().physics().noteMoved(*this);
}

void TriggerBox::onEnable() {
    stage().physics().add(*this);
}
void TriggerBox::onDisable() {
    stage().physics().remove(*this);
}
void TriggerBox::onDestroy() {
    stage().physics().remove(*this);
}

}  // namespace engine
