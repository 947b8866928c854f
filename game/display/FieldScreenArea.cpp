/*
 * Fit() maps two corners of the world-space field through the level camera to pixels, then divides
 * by the canvas scale to place and size its own element, which stays as it was while the camera or
 * canvas cannot be measured.
 */
#include "game/display/FieldScreenArea.h"

#include "engine/object/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/UiRect.h"
#include "engine/world/World.h"

namespace game {

void FieldScreenArea::onLateFrame() {
    Fit();
}

void FieldScreenArea::Fit() {
    engine::UiRect* rect = object().get<engine::UiRect>();
    const engine::Camera* cam = levelCamera.get();
    float scale;
    engine::Rect canvas;
    if (!rect || !cam || !rect->canvasFrame(scale, canvas) || scale <= 0) return;
    const engine::Graphics& g = world().graphics();
    float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    engine::Rect view = cam->worldView(w, h);
    engine::Rect px = cam->pixelViewport(w, h);
    if (view.w <= 0 || view.h <= 0) return;
    auto toCanvas = [&](engine::Vec2 p) {
        return engine::Vec2{px.x + (p.x - view.x) / view.w * px.w,
                            px.y + (p.y - view.y) / view.h * px.h} /
               scale;
    };
    engine::Vec2 a = toCanvas({field.x, field.y}), b = toCanvas({field.xMax(), field.yMax()});
    // Zero anchors and pivot let `a` serve as the position. A view 1280 units wide on 1920 px at
    // scale 1.5 gives one canvas unit per world unit.
    rect->anchorMin = rect->anchorMax = {0, 0};
    rect->pivot = {0, 0};
    rect->size = b - a;
    transform().setLocalPosition({a.x, a.y, 0});
}

}  // namespace game
