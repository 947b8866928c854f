/*
 * Keeps a tree of objects, where a parent owns its children and an object its components, and
 * turns changes of activity into component hooks. activeSelf_ is the object's own switch;
 * activeInHierarchy_ also depends on the parent's, and propagateActive carries it down the tree.
 * Creation steps wait while the stage is in a batch.
 */
#include "engine/object/Object.h"

#include <algorithm>

#include "engine/object/Stage.h"

namespace engine {

// Keeps the address of `name`, not a copy, so the string must stay alive as long as the object
// uses it.
Object::Object(Stage& stage, const std::string& name)
    : stage_(stage),
      name_(&name),
      id_(stage.nextObjectId()),
      transform_(*this),
      life_(std::allocate_shared<ObjectLife>(kept_memory::Allocator<ObjectLife>{})) {
    life_->object = this;
}

World& Object::world() const {
    return stage_.world();
}

Object::~Object() {
    ++stage_.activityVersion_;
    life_->alive = false;
    life_->object = nullptr;
    // Children go first, then this object's components, newest first.
    children_.clear();
    while (!components_.empty()) {
        stage_.unregisterComponent(*components_.back());
        components_.pop_back();
    }
}

void Object::setName(std::string name) {
    const std::string& old = *name_;
    name_ = &stage_.internName(name);
    stage_.indexName(*this, old);
}

void Object::setTag(std::string tag) {
    std::string old = std::move(tag_);
    tag_ = std::move(tag);
    stage_.indexTag(*this, old);
}

void Object::addComponent(std::unique_ptr<Component> c, unsigned hooks) {
    Component& comp = *c;
    comp.attach(*this);
    components_.push_back(std::move(c));
    noteTreeChange();
    hooks_ |= hooks;
    stage_.registerComponent(comp, hooks);
    if (!stage_.inBatch() && activeInHierarchy_) {
        comp.created_ = true;
        comp.onCreate();
        // onCreate may have disabled the component or deactivated the object, so both are tested
        // again.
        if (comp.enabled() && activeInHierarchy_) comp.enableNow();
    }
}

void Object::setActive(bool active) {
    if (activeSelf_ == active) return;
    ++stage_.activityVersion_;
    noteTreeChange();
    activeSelf_ = active;
    // Under an inactive parent, setActive(true) changes just activeSelf_: the result stays false
    // and propagateActive returns at once.
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    propagateActive(parentActive && active);
}

void Object::deactivateHooks() {
    for (auto& c : components_) {
        // Routines end on disabled components too, while disableNow is kept for those created and
        // still enabled.
        c->stopAllRoutines();
        if (c->created_ && c->enabled()) c->disableNow();
    }
}

void Object::propagateActive(bool nowActive) {
    if (activeInHierarchy_ == nowActive) return;
    activeInHierarchy_ = nowActive;
    stage_.noteRunsChange(*this);
    if (nowActive) {
        stage_.noteStartChance(*this);
        if (!stage_.inBatch()) stage_.awaken(*this);
    } else {
        deactivateHooks();
    }
    // A hook above may have changed this object's state again; follow what holds now.
    for (size_t i = 0; i < children_.size(); ++i) {
        // Reached by index, since a hook may add children and move the vector's storage.
        Object& ch = *children_[i];
        ch.propagateActive(activeInHierarchy_ && ch.activeSelf_);
    }
}

void Object::noteTreeChange() {
    for (Object* o = this; o; o = o->parent_)
        ++o->treeVersion_;
}

bool Object::isDescendantOf(const Object& other) const {
    for (const Object* p = parent_; p; p = p->parent_)
        if (p == &other) return true;
    return false;
}

void Object::setParent(Object* parent, bool keepWorldPosition) {
    // Moving under itself or a descendant would close the tree into a loop, so it is refused.
    if (parent == parent_ || parent == this || (parent && parent->isDescendantOf(*this))) return;
    ++stage_.activityVersion_;  // it stands elsewhere in the tree now
    Vec3 pos = transform_.position();
    Quat rot = transform_.rotation();
    noteTreeChange();  // the subtree it leaves
    std::unique_ptr<Object> self = stage_.detachForReparent(*this);
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(std::move(self));
    } else {
        stage_.adoptRoot(std::move(self));
    }
    noteTreeChange();  // the one it joins
    transform_.markChanged();
    if (keepWorldPosition) {
        transform_.setPosition(pos);
        transform_.setRotation(rot);
    }
    // An active object moved under an inactive parent is deactivated here, hooks included;
    // activeSelf_ stays true, so a later move to an active parent wakes it.
    bool parentActive = !parent_ || parent_->activeInHierarchy_;
    propagateActive(parentActive && activeSelf_);
}

}  // namespace engine
