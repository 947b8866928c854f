#pragma once
// Position, rotation and scale of an object, relative to its parent. World values are
// computed on demand and cached until the transform or one of its ancestors changes.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Object;
class Stage;

enum class Space { Self, World };

// Told whenever a transform it watches, or an ancestor of it, changes: a static trigger
// shape is filed again where it moved, without a look at every shape on every step.
class TransformWatcher {
public:
    virtual void transformChanged() = 0;

protected:
    ~TransformWatcher() = default;
};

class Transform {
public:
    explicit Transform(Object& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    Object& object() const { return owner_; }
    Transform* parent() const;

    Vec3 localPosition() const { return localPosition_; }
    Quat localRotation() const { return localRotation_; }
    Vec3 localScale() const { return localScale_; }
    Vec3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void setLocalPosition(Vec3 p);
    void setLocalRotation(Quat q);
    void setLocalEulerAngles(Vec3 deg) { setLocalRotation(Quat::euler(deg)); }
    void setLocalScale(Vec3 s);

    Vec3 position() const;
    Quat rotation() const;
    Vec3 eulerAngles() const { return rotation().eulerAngles(); }
    void setPosition(Vec3 p);
    void setRotation(Quat q);
    void setEulerAngles(Vec3 deg) { setRotation(Quat::euler(deg)); }

    // Moves by `delta`, measured along the object's own axes (Self) or the world's.
    void translate(Vec3 delta, Space space = Space::Self);
    // Turns by Euler angles about the object's own axes (Self) or the world's.
    void rotate(Vec3 eulerDeg, Space space = Space::Self);

    Vec3 up() const { return rotation().rotate({0, 1, 0}); }
    Vec3 right() const { return rotation().rotate({1, 0, 0}); }

    const Affine& worldMatrix() const;
    Vec3 transformPoint(Vec3 local) const { return worldMatrix().apply(local); }

    // Grows whenever this transform or an ancestor changes; lets caches see movement cheaply.
    uint64_t version() const { return version_; }
    // The latest version of any transform: it stands still while nothing anywhere moves.
    static uint64_t latestVersion();

    // A watcher is told of every change from here on, until it is removed.
    void addWatcher(TransformWatcher& watcher);
    void removeWatcher(TransformWatcher& watcher);

private:
    // The hierarchy tells a transform when its parent changes.
    friend class Object;
    friend class Stage;
    void markChanged();

    Object& owner_;
    Vec3 localPosition_;
    Quat localRotation_;
    Vec3 localScale_{1, 1, 1};
    mutable Affine world_;
    mutable Quat worldRotation_;
    mutable bool dirty_ = true;
    uint64_t version_ = 0;
    std::vector<TransformWatcher*> watchers_;
};

}  // namespace engine
