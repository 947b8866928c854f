#pragma once
// A behaviour attached to an object. The world calls its steps at fixed moments of the
// frame (see engine/README.md for the order); a component overrides the steps it needs.

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Event.h"
#include "engine/object/KeptMemory.h"
#include "engine/object/Routine.h"

namespace engine {

class Object;
class Scheduler;
class Stage;
class Transform;
class World;
struct PointerEvent;

class Component {
public:
    Component() = default;
    virtual ~Component();
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    Object& object() const { return *object_; }
    Transform& transform() const;
    World& world() const;
    // The world as the object model knows it: for the engine's own components, which sit
    // below the World. The game's components use world().
    Stage& stage() const;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    // Steps, called by the world.
    virtual void onCreate() {}       // once, when the object is first active
    virtual void onStart() {}        // once, before the first physics step or frame step
    virtual void onFrame() {}        // every frame
    virtual void onLateFrame() {}    // every frame, after every frame step
    virtual void onPhysicsStep() {}  // every physics step (0.02 s of game time)
    virtual void onEnable() {}
    virtual void onDisable() {}
    virtual void onDestroy() {}
    virtual void onContactBegin(Object& /*other*/) {}
    virtual void onContactStay(Object& /*other*/) {}
    virtual void onContactEnd(Object& /*other*/) {}
    virtual void onLeftView() {}  // a renderer of the object left every camera's view
    virtual void onFocus(bool /*hasFocus*/) {}
    virtual void onAppPause(bool /*paused*/) {}
    virtual void onPointerDown(const PointerEvent& /*e*/) {}
    virtual void onPointerUp(const PointerEvent& /*e*/) {}
    virtual void onDrag(const PointerEvent& /*e*/) {}

    // Listens to `event` while this component is enabled and its object active: the
    // handler is subscribed at every enabling and ended at every disabling. The event must
    // outlive the component (a field of the game's shared state, a sibling's event).
    template <class... Args, class F>
    void listenWhileEnabled(Event<Args...>& event, F handler) {
        Listener& l = listeners_.emplace_back();
        l.subscribe = [&event, handler = std::move(handler)]() mutable {
            return event.subscribe(handler);
        };
        if (listening_) l.current = l.subscribe();
    }

    // Components come and go with their objects: their memory is kept for the next ones.
    static void* operator new(std::size_t bytes) { return kept_memory::take(bytes); }
    static void operator delete(void* block, std::size_t bytes) { kept_memory::give(block, bytes); }

    // Routines owned by this component.
    RoutineRef start(Routine routine);
    void stop(const RoutineRef& routine);
    // Resumes `routine`, waiting in WaitForCall, after `seconds` of game time.
    void callAfter(const RoutineRef& routine, float seconds);
    void stopAllRoutines();
    size_t runningRoutines() const;

private:
    // The engine's own bookkeeping.
    friend class Object;
    friend class Stage;
    friend class Scheduler;
    void attach(Object& owner) { object_ = &owner; }
    void adoptRoutine(std::shared_ptr<RoutineState> state);
    void enableNow();   // the listeners, then onEnable
    void disableNow();  // onDisable, then the listeners end
    bool created_ = false;
    bool started_ = false;
    int slots_[5] = {-1, -1, -1, -1, -1};  // places in the stage's step lists

    struct Listener {
        std::function<Subscription()> subscribe;
        Subscription current;
    };
    Object* object_ = nullptr;
    bool listening_ = false;
    KeptVector<Listener> listeners_;
    bool enabled_ = true;
    KeptVector<std::shared_ptr<RoutineState>> routines_;
};

}  // namespace engine
