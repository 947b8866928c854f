#pragma once
// An object of the world: a name, a tag, an active flag, a transform, a parent and
// children, and the components that give it behaviour.

#include <memory>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/object/KeptMemory.h"
#include "engine/object/Transform.h"

namespace engine {

class Stage;
class World;

// The component as a T, or null. A component of a final type is that type or another one:
// its type is compared alone, without the walk through the bases a cast makes.
template <class T>
T* as(Component& c) {
    if constexpr (std::is_final_v<T> && std::is_base_of_v<Component, T>)
        return typeid(c) == typeid(T) ? static_cast<T*>(&c) : nullptr;
    else
        return dynamic_cast<T*>(&c);
}

// Which steps a component type overrides, found at compile time: only those components
// are visited in the frame, late-frame and physics passes.
enum HookBits : unsigned {
    kHookFrame = 1u << 0,
    kHookLateFrame = 1u << 1,
    kHookPhysics = 1u << 2,
    kHookLeftView = 1u << 3,
    kHookAppEvents = 1u << 4,
    kHookPointer = 1u << 5,
};

template <class T>
constexpr unsigned hooksOf() {
    unsigned h = 0;
    if constexpr (!std::is_same_v<decltype(&T::onFrame), void (Component::*)()>) h |= kHookFrame;
    if constexpr (!std::is_same_v<decltype(&T::onLateFrame), void (Component::*)()>)
        h |= kHookLateFrame;
    if constexpr (!std::is_same_v<decltype(&T::onPhysicsStep), void (Component::*)()>)
        h |= kHookPhysics;
    if constexpr (!std::is_same_v<decltype(&T::onLeftView), void (Component::*)()>)
        h |= kHookLeftView;
    if constexpr (!std::is_same_v<decltype(&T::onFocus), void (Component::*)(bool)> ||
                  !std::is_same_v<decltype(&T::onAppPause), void (Component::*)(bool)>)
        h |= kHookAppEvents;
    using PointerStep = void (Component::*)(const PointerEvent&);
    if constexpr (!std::is_same_v<decltype(&T::onPointerDown), PointerStep> ||
                  !std::is_same_v<decltype(&T::onPointerUp), PointerStep> ||
                  !std::is_same_v<decltype(&T::onDrag), PointerStep>)
        h |= kHookPointer;
    return h;
}

class Object {
public:
    using Children = KeptVector<std::unique_ptr<Object>>;
    using Components = KeptVector<std::unique_ptr<Component>>;

    ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& name() const { return *name_; }
    void setName(std::string name);
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag);
    int layer() const { return layer_; }
    void setLayer(int layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    Object* parent() const { return parent_; }
    const Children& children() const { return children_; }
    size_t childCount() const { return children_.size(); }
    Object* child(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    void setParent(Object* parent, bool keepWorldPosition = true);
    bool isDescendantOf(const Object& other) const;

    template <class T, class... Args>
    T& add(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *c;
        addComponent(std::move(c), hooksOf<T>());
        return ref;
    }
    template <class T>
    T* get() const {
        for (const auto& c : components_)
            if (T* t = as<T>(*c)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = as<T>(*c)) out.push_back(t);
        return out;
    }
    // The first T on this object or its descendants, depth first.
    template <class T>
    T* findInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = get<T>()) return t;
        for (const auto& ch : children_)
            if (T* t = ch->findInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    const Components& components() const { return components_; }
    // Gives `notice` to each component of `target` that has been created and is enabled, in
    // the order they were added, while the object lives and stays active: how a system tells
    // an object of a contact, a pointer or leaving the view.
    template <class F>
    static void notifyComponents(const Ref<Object>& target, F&& notice) {
        for (size_t i = 0;; ++i) {
            const Object* o = target.get();
            if (!o || i >= o->components_.size()) return;
            Component& c = *o->components_[i];
            if (c.created_ && c.enabled() && o->activeInHierarchy_) notice(c);
        }
    }

    World& world() const;
    Stage& stage() const { return stage_; }
    Ref<Object> ref() { return Ref<Object>(life_, this); }
    template <class T>
    Ref<T> refTo(T& component) {
        return Ref<T>(life_, &component);
    }
    bool destroyRequested() const { return destroyRequested_; }
    bool survivesSceneLoad() const { return survivesSceneLoad_; }
    void setSurvivesSceneLoad(bool s) { survivesSceneLoad_ = s; }
    uint64_t id() const { return id_; }
    // Grows whenever the tree from this object down may read differently: an object made or
    // gone in it, a component added, an object moved in or out, switched on or off. What a
    // walk of the subtree gathered holds while it stands still.
    uint64_t treeVersion() const { return treeVersion_; }
    bool leftViewWanted() const { return (hooks_ & kHookLeftView) != 0; }
    bool handlesPointer() const { return (hooks_ & kHookPointer) != 0; }

    // Objects come and go all the time (a shot's explosion): their memory is kept for the
    // next ones.
    static void* operator new(std::size_t bytes) { return kept_memory::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) { kept_memory::give(block, bytes); }

private:
    friend class Stage;
    Object(Stage& stage, const std::string& name);
    void addComponent(std::unique_ptr<Component> c, unsigned hooks);
    void propagateActive(bool nowActive);
    void noteTreeChange();   // on this object and every one above it
    void deactivateHooks();  // routines stopped, "when disabled" called

    Stage& stage_;
    const std::string* name_;  // the stage's own copy, where it files the object by name
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = true;
    bool destroyRequested_ = false;
    bool survivesSceneLoad_ = false;
    unsigned hooks_ = 0;
    uint64_t id_ = 0;
    uint64_t treeVersion_ = 0;
    Transform transform_;
    Object* parent_ = nullptr;
    Children children_;
    Components components_;
    std::shared_ptr<ObjectLife> life_;
};

template <class T>
Ref<T> refOf(T* component) {
    return component ? component->object().refTo(*component) : Ref<T>();
}

}  // namespace engine
