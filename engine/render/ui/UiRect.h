#pragma once
// The rectangle of a UI element, in canvas units. Its corners hang on anchors in the
// parent's rectangle (0..1); `size` adds to the anchored span; the object's local position
// moves its pivot from the anchored point; the object's scale scales it about the pivot.

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

class Object;

class UiRect final : public Component {
public:
    UiRect() = default;
    UiRect(Vec2 anchor, Vec2 rectSize, Vec2 rectPivot = {0.5f, 0.5f})
        : anchorMin(anchor), anchorMax(anchor), pivot(rectPivot), size(rectSize) {}

    Drawn<Vec2> anchorMin = Vec2{0.5f, 0.5f};
    Drawn<Vec2> anchorMax = Vec2{0.5f, 0.5f};
    Drawn<Vec2> pivot = Vec2{0.5f, 0.5f};
    Drawn<Vec2> size = Vec2{100, 100};

    float width() const { return localRect().w; }
    float height() const { return localRect().h; }
    // In the parent's frame, before this element's own scale.
    Rect localRect() const;
    // In canvas units, with every scale applied.
    Rect canvasRect() const;
    // In screen pixels, origin at the bottom left.
    Rect screenRect() const;
    // A screen point (origin bottom left) as a point relative to this element's pivot, in
    // its own unscaled units. False when the element has no canvas.
    bool screenToLocal(Vec2 screen, Vec2& local) const;

    // The canvas scale and rectangle this element hangs in.
    bool canvasFrame(float& scale, Rect& canvas) const;

private:
    Rect parentRect() const;
    Vec2 toCanvas(Vec2 p) const;    // a point of this element's frame to canvas units
    Vec2 fromCanvas(Vec2 p) const;  // the inverse
};

// A new UI element under `parent`, hanging at `anchor`, its pivot moved by `position`.
Object& CreateUiElement(Object& parent, const std::string& name, Vec2 anchor, Vec2 size,
                        Vec2 position = {}, Vec2 pivot = {0.5f, 0.5f});
// A new UI element covering the whole of `parent`.
Object& CreateUiFill(Object& parent, const std::string& name);

}  // namespace engine
