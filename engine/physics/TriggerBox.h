#pragma once
// An axis-aligned trigger shape on an object. It reports overlaps with other shapes to the
// components of its object: contact begin, then stay on every physics step, then end. It
// never pushes anything. A static shape (walls, water) is expected to move rarely; the
// broadphase keeps static shapes in a grid and re-files one only when its transform tells
// that it has moved.

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/object/Transform.h"

namespace engine {

class TriggerBox final : public Component, public TransformWatcher {
public:
    TriggerBox() = default;
    explicit TriggerBox(Vec2 boxSize, Vec2 boxOffset = {}, bool staticShape = false)
        : size(boxSize), offset(boxOffset), isStatic(staticShape) {}

    Vec2 size{32, 32};  // in the object's own units, before its scale
    Vec2 offset;        // of the centre from the object's origin
    bool isStatic = false;

    Rect worldBounds() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Used by the physics system.
    void transformChanged() override;
    int shapeId = -1;
    uint64_t filedVersion = 0;

private:
    // The last bounds worked out, kept while the transform, the size and the offset stand:
    // a shape that stands still is asked for them on every physics step.
    struct KeptBounds {
        bool valid = false;
        uint64_t version = 0;
        Vec2 size, offset;
        Rect bounds;
    };
    mutable KeptBounds kept_;
};

}  // namespace engine
