/*
 * Keeps the local position, rotation and scale as the source and derives world values from them on
 * demand. A change marks the whole subtree dirty at once, gives each transform in it a new version
 * from one shared counter and tells the watchers; a matrix is rebuilt only when read, after its
 * parent's. The world setters convert into the parent's space and end in the local setters, so
 * they mark the subtree the same way.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cstring>

#include "engine/object/Object.h"

namespace engine {

namespace {
uint64_t gVersions = 0;
uint64_t nextVersion() {
    return ++gVersions;
}
}  // namespace

uint64_t Transform::latestVersion() {
    return gVersions;
}

Transform* Transform::parent() const {
    Object* p = owner_.parent();
    return p ? &p->transform() : nullptr;
}

// Does not stop at a transform already dirty: versions and watchers must follow every change, read
// or not. A watcher must not add or remove watchers of this transform from its call, as the list
// is being walked.
void Transform::markChanged() {
    dirty_ = true;
    version_ = nextVersion();
    for (TransformWatcher* watcher : watchers_)
        watcher->transformChanged();
    for (const auto& child : owner_.children())
        child->transform().markChanged();
}

void Transform::addWatcher(TransformWatcher& watcher) {
    if (std::find(watchers_.begin(), watchers_.end(), &watcher) == watchers_.end())
        watchers_.push_back(&watcher);
}

void Transform::removeWatcher(TransformWatcher& watcher) {
    std::erase(watchers_, &watcher);
}

void Transform::setLocalPosition(Vec3 p) {
    // A layout step puts many things where they already stand each frame: that changes
    // nothing, and must not re-file them or their children.
    if (std::memcmp(&p, &localPosition_, sizeof p) == 0) return;
    localPosition_ = p;
    markChanged();
}

void Transform::setLocalRotation(Quat q) {
    localRotation_ = q;
    markChanged();
}

void Transform::setLocalScale(Vec3 s) {
    localScale_ = s;
    markChanged();
}

const Affine& Transform::worldMatrix() const {
    if (dirty_) {
        Affine local = Affine::compose(localPosition_, localRotation_, localScale_);
        if (Transform* p = parent()) {
            world_ = p->worldMatrix() * local;
            // Composed apart from the matrix, so scale stays out of it.
            worldRotation_ = p->rotation() * localRotation_;
        } else {
            world_ = local;
            worldRotation_ = localRotation_;
        }
        dirty_ = false;
    }
    return world_;
}

Vec3 Transform::position() const {
    // A root stands where its own position says: its matrix need not be made for that.
    if (!owner_.parent()) return localPosition_;
    return worldMatrix().t;
}

Quat Transform::rotation() const {
    // Called for its side effect: it refreshes worldRotation_ when dirty.
    worldMatrix();
    return worldRotation_;
}

void Transform::setPosition(Vec3 p) {
    if (Transform* par = parent()) {
        // With an unrotated parent at x = 10 and scale 2, world x = 14 becomes local x = 2.
        setLocalPosition(par->worldMatrix().inverse().apply(p));
    } else {
        setLocalPosition(p);
    }
}

void Transform::setRotation(Quat q) {
    if (Transform* par = parent()) {
        setLocalRotation(par->rotation().inverse() * q);
    } else {
        setLocalRotation(q);
    }
}

void Transform::translate(Vec3 delta, Space space) {
    Vec3 worldDelta = space == Space::Self ? rotation().rotate(delta) : delta;
    setPosition(position() + worldDelta);
}

void Transform::rotate(Vec3 eulerDeg, Space space) {
    Quat q = Quat::euler(eulerDeg);
    if (space == Space::Self) {
        // Multiplied on the right, the turn is about the object's own axes; on the left, as below,
        // about the world's.
        setLocalRotation(localRotation_ * q);
    } else {
        setRotation(q * rotation());
    }
}

}  // namespace engine
