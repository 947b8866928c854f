/*
 * Works out a canvas's scale and size from the screen's, and registers the canvas with the Ui
 * while it is enabled.
 */
#include "engine/render/ui/Canvas.h"

#include <cmath>

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Camera.h"
#include "engine/render/Ui.h"

namespace engine {

float Canvas::scaleFactor(float w, float h) const {
    const Vec2& reference = referenceResolution;
    if (reference.x <= 0 || reference.y <= 0 || w <= 0 || h <= 0) return 1.f;
    // Blended in logarithms: for a 1280x720 reference, a 2560x720 screen at 0.5 gives exp2(0.5) =
    // 1.41, where a plain average would give 1.5.
    float lw = std::log2(w / reference.x), lh = std::log2(h / reference.y);
    return std::exp2(lw + (lh - lw) * matchWidthOrHeight);
}

Rect Canvas::rect(float w, float h) const {
    float s = scaleFactor(w, h);
    return {0, 0, w / s, h / s};
}

bool Canvas::shown() const {
    const Camera* cam = camera->get();
    return !cam || cam->isActiveAndEnabled();
}

void Canvas::onEnable() {
    stage().ui().add(*this);
}
void Canvas::onDisable() {
    stage().ui().remove(*this);
}
void Canvas::onDestroy() {
    stage().ui().remove(*this);
}

}  // namespace engine
