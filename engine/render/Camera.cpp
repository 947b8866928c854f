/*
 * Turns viewport fractions into pixels and a world rectangle, and registers the camera with the
 * graphics.
 */
#include "engine/render/Camera.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Graphics.h"

namespace engine {

Rect Camera::pixelViewport(float w, float h) const {
    const Rect& v = viewport;
    return {v.x * w, v.y * h, v.w * w, v.h * h};
}

Rect Camera::worldView(float w, float h) const {
    Rect px = pixelViewport(w, h);
    // An orthoSize of 450 on 800 by 600 pixels shows 1200 by 900 units; a viewport without height
    // counts as square.
    float aspect = px.h > 0 ? px.w / px.h : 1.f;
    Vec3 c = transform().position();
    float halfH = orthoSize, halfW = orthoSize * aspect;
    return {c.x - halfW, c.y - halfH, halfW * 2, halfH * 2};
}

void Camera::onEnable() {
    stage().graphics().add(*this);
}
void Camera::onDisable() {
    stage().graphics().remove(*this);
}
void Camera::onDestroy() {
    stage().graphics().remove(*this);
}

}  // namespace engine
