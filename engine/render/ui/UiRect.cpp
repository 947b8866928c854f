/*
 * Lays out UI elements and converts points between the screen, the canvas and an element.
 * `localRect` works up the parents without scales; `toCanvas` and `fromCanvas` then apply or undo
 * each scale about its pivot. Nothing is cached, so each call walks the parents again.
 */
#include "engine/render/ui/UiRect.h"

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/ui/Canvas.h"

namespace engine {

namespace {
// Looks at the direct parent only; an element under an object without a UiRect is laid out against
// the whole canvas.
const UiRect* parentUiRect(const Object& o) {
    return o.parent() ? o.parent()->get<UiRect>() : nullptr;
}
}  // namespace

Object& CreateUiElement(Object& parent, const std::string& name, Vec2 anchor, Vec2 size,
                        Vec2 position, Vec2 pivot) {
    Object& o = parent.stage().create(name, &parent);
    o.add<UiRect>(anchor, size, pivot);
    o.transform().setLocalPosition({position.x, position.y, 0});
    return o;
}

Object& CreateUiFill(Object& parent, const std::string& name) {
    Object& o = parent.stage().create(name, &parent);
    auto& rect = o.add<UiRect>();
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.size = {0, 0};
    return o;
}

// Finds the nearest canvas above the element. On false, `scale` and `canvas` are left unset.
bool UiRect::canvasFrame(float& scale, Rect& canvas) const {
    for (const Object* o = object().parent(); o; o = o->parent()) {
        if (const Canvas* c = o->get<Canvas>()) {
            Graphics& g = object().stage().graphics();
            float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
            scale = c->scaleFactor(w, h);
            canvas = c->rect(w, h);
            return true;
        }
    }
    return false;
}

Rect UiRect::parentRect() const {
    if (const UiRect* p = parentUiRect(object())) return p->localRect();
    float scale;
    Rect canvas;
    if (canvasFrame(scale, canvas)) return canvas;
    return {};
}

Rect UiRect::localRect() const {
    Rect p = parentRect();
    float ax0 = p.x + anchorMin->x * p.w, ax1 = p.x + anchorMax->x * p.w;
    float ay0 = p.y + anchorMin->y * p.h, ay1 = p.y + anchorMax->y * p.h;
    float w = (ax1 - ax0) + size->x, h = (ay1 - ay0) + size->y;
    Vec3 pos = transform().localPosition();
    // In a 200x100 parent at the origin, with anchors and pivot at 0.5, size 40x20 and position
    // (10, 0), the pivot lands on (110, 50) and the rectangle is {90, 40, 40, 20}.
    float px = ax0 + (ax1 - ax0) * pivot->x + pos.x, py = ay0 + (ay1 - ay0) * pivot->y + pos.y;
    return {px - pivot->x * w, py - pivot->y * h, w, h};
}

Vec2 UiRect::toCanvas(Vec2 p) const {
    Rect r = localRect();
    Vec2 pv{r.x + pivot->x * r.w, r.y + pivot->y * r.h};
    Vec3 s = transform().localScale();
    Vec2 q{pv.x + (p.x - pv.x) * s.x, pv.y + (p.y - pv.y) * s.y};
    // The element's own scale comes first, then each parent's; `fromCanvas` undoes them from the
    // outermost inward.
    if (const UiRect* parent = parentUiRect(object())) return parent->toCanvas(q);
    return q;
}

Vec2 UiRect::fromCanvas(Vec2 p) const {
    if (const UiRect* parent = parentUiRect(object())) p = parent->fromCanvas(p);
    Rect r = localRect();
    Vec2 pv{r.x + pivot->x * r.w, r.y + pivot->y * r.h};
    Vec3 s = transform().localScale();
    // A zero scale has no inverse, so every point falls on the pivot.
    return {s.x != 0 ? pv.x + (p.x - pv.x) / s.x : pv.x,
            s.y != 0 ? pv.y + (p.y - pv.y) / s.y : pv.y};
}

Rect UiRect::canvasRect() const {
    Rect r = localRect();
    Vec2 a = toCanvas({r.x, r.y}), b = toCanvas({r.xMax(), r.yMax()});
    // A negative scale swaps the corners; min and max keep the width and height from going
    // negative.
    float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x, b.x) - x0, std::max(a.y, b.y) - y0};
}

Rect UiRect::screenRect() const {
    float scale;
    Rect canvas;
    if (!canvasFrame(scale, canvas)) return {};
    Rect c = canvasRect();
    return {c.x * scale, c.y * scale, c.w * scale, c.h * scale};
}

bool UiRect::screenToLocal(Vec2 screen, Vec2& local) const {
    float scale;
    Rect canvas;
    if (!canvasFrame(scale, canvas) || scale <= 0) return false;
    Vec2 p = fromCanvas(screen / scale);
    Rect r = localRect();
    local = {p.x - (r.x + pivot->x * r.w), p.y - (r.y + pivot->y * r.h)};
    return true;
}

}  // namespace engine
