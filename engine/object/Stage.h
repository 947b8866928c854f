#pragma once
// The part of a world that its objects stand on: the objects with their lookups by name and
// tag, the lists of components that have steps, deferred destroys, batches of creation, the
// clock and the routines. `World` (engine/world) is a stage that also builds the systems,
// loads scenes and runs the frame; the object model and the systems sit below it and reach
// the world through here.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Object.h"
#include "engine/object/Routine.h"
#include "engine/object/Time.h"

namespace engine {

struct Template;
class World;
// The systems are only named here: they are defined on the floor above the object model,
// and the world that builds them lends them to its stage.
class Physics;
class Input;
class Audio;
class Graphics;
class Ui;
class Preferences;
class Resources;
class Device;

class Stage {
public:
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    // Objects.
    Object& create(std::string_view name, Object* parent = nullptr);
    Object& instantiate(const Template& t, Object* parent = nullptr);
    Object& instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent = nullptr);
    void destroy(Object& object);  // at the end of the frame
    void destroy(const Ref<Object>& object);
    Object* findWithTag(std::string_view tag) const;  // active objects only
    std::vector<Object*> findAllWithTag(std::string_view tag) const;
    Object* find(std::string_view name) const;  // active objects only
    // Every object filed under a name or a tag, active or not, in the order they were filed
    // (the order the finds above go by). The list lives as long as the stage: what looks
    // every frame keeps it instead of searching again.
    const std::vector<Object*>& filedUnderName(std::string_view name);
    const std::vector<Object*>& filedUnderTag(std::string_view tag);
    static Object* firstActive(const std::vector<Object*>& filed);
    // Lookups by name or tag (the finds, the filed lists) since the stage began: a steady
    // frame should make none.
    uint64_t lookupsByName() const { return lookups_; }
    // Grows whenever an object is switched on or off, moves to another parent or goes: what
    // was read of the objects' activity and order holds while it stands still.
    uint64_t activityVersion() const { return activityVersion_; }
    const Object::Children& roots() const { return roots_; }
    size_t objectCount() const { return objectCount_; }

    // Builds objects as one batch: their creation steps run when the outermost batch ends.
    void beginBatch();
    void endBatch();
    bool inBatch() const { return batchDepth_ > 0; }

    Time& time() { return time_; }
    const Time& time() const { return time_; }

    Physics& physics() { return *systems_.physics; }
    Input& input() { return *systems_.input; }
    Audio& audio() { return *systems_.audio; }
    Graphics& graphics() { return *systems_.graphics; }
    Ui& ui() { return *systems_.ui; }
    Preferences& prefs() { return *systems_.prefs; }
    Resources& resources() { return *systems_.resources; }
    Device& device() { return *systems_.device; }

    // Objects that have begun to listen for leaving the view since the graphics last looked:
    // the graphics watch their sprites from then on, and clear the list.
    std::vector<Ref<Object>>& newViewListeners() { return newViewListeners_; }

protected:
    struct Systems {
        Physics* physics = nullptr;
        Input* input = nullptr;
        Audio* audio = nullptr;
        Graphics* graphics = nullptr;
        Ui* ui = nullptr;
        Preferences* prefs = nullptr;
        Resources* resources = nullptr;
        Device* device = nullptr;
    };
    explicit Stage(World& world);
    ~Stage();
    void lendSystems(const Systems& systems) { systems_ = systems; }

    // The frame loop's steps, in the order the world runs them.
    Scheduler& scheduler() { return scheduler_; }
    void runStarts();  // first-run steps that are due
    void runPhysicsSteps();
    void runFrameSteps();
    void runLateFrameSteps();
    void tellFocus(bool hasFocus);
    void tellAppPause(bool paused);
    void flushDestroys();
    void tidyStepLists();  // at the end of the frame: drops the places of removed components
    // Destroys the roots at once, but those that survive a scene load when `keepSurvivors`.
    void destroyRoots(bool keepSurvivors);

private:
    // The bookkeeping of objects and components, theirs alone.
    friend class Object;
    friend class Component;
    struct StepList {
        std::vector<Component*> items;
        size_t live = 0;
        // A bit per place: its component has started, is switched on and its object is
        // active. Most places wait (objects switched off, pictures not animated): a pass
        // reads the bits rather than every component.
        std::vector<uint64_t> runs;
        void setRuns(size_t place, bool on) {
            uint64_t& word = runs[place / 64];
            const uint64_t bit = uint64_t(1) << (place % 64);
            word = on ? word | bit : word & ~bit;
        }
        // The first place from `from` on, before `end`, whose bit is set; else `end`.
        size_t nextRunning(size_t from, size_t end) const;
    };
    enum StepSlot { kFrameSlot = 0, kLateSlot = 1, kPhysicsSlot = 2, kAppSlot = 3, kStartSlot = 4 };

    World& world() const { return world_; }
    uint64_t nextObjectId() { return ++lastObjectId_; }
    void registerComponent(Component& c, unsigned hooks);
    void unregisterComponent(Component& c);
    void markStartPending() { startsPending_ = true; }
    // A component started, was switched on or off, or its object's activity changed: its
    // places in the step lists follow.
    void noteRunsChange(const Component& c);
    void noteRunsChange(const Object& o) {
        for (const auto& c : o.components_)
            noteRunsChange(*c);
    }
    // A component that could not start may be able to now: switched on, or its object. The
    // next look for first runs begins no later than its place in the list.
    void noteStartChance(const Component& c) {
        const int slot = c.slots_[kStartSlot];
        if (slot >= 0 && size_t(slot) < startChanceFrom_) startChanceFrom_ = size_t(slot);
    }
    void noteStartChance(const Object& o) {
        for (const auto& c : o.components_)
            noteStartChance(*c);
    }
    // The stage's own copy of a name, kept as long as the stage: objects point to it.
    const std::string& internName(std::string_view name);
    void indexName(Object& o, const std::string& oldName);
    void indexTag(Object& o, const std::string& oldTag);
    void unindex(Object& o);
    void awaken(Object& o);  // creation and "when enabled" of the object's components
    std::unique_ptr<Object> detachForReparent(Object& o);
    void adoptRoot(std::unique_ptr<Object> o) { roots_.push_back(std::move(o)); }
    void destroyNow(Object& o);
    template <void (Component::*Step)()>
    static void pass(StepList& list);
    template <class F>
    void tellApp(F&& notice);
    // Keeps the order. `checked` (a count of leading places) and `chance` (a place, or
    // kNoChance) follow the places that stay.
    static void compact(StepList& list, int slotIndex, size_t* checked = nullptr,
                        size_t* chance = nullptr);

    World& world_;
    Time time_;
    Scheduler scheduler_;
    Systems systems_;
    Object::Children roots_;
    size_t objectCount_ = 0;
    uint64_t lastObjectId_ = 0;
    // Looked up by a view of the name, without making a string of it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using NameIndex =
        std::unordered_map<std::string, std::vector<Object*>, NameHash, std::equal_to<>>;
    NameIndex byName_;
    NameIndex byTag_;
    StepList frameList_, lateList_, physicsList_, appList_, startList_;
    bool startsPending_ = false;
    // The first-run list's leading places that were looked at and could not start, and the
    // first place given a chance since: the places before both cannot start still.
    size_t startsChecked_ = 0;
    size_t startChanceFrom_ = kNoChance;
    static constexpr size_t kNoChance = ~size_t(0);
    std::vector<Ref<Object>> pendingDestroy_, destroying_;
    std::vector<Ref<Object>> batch_;
    std::vector<std::vector<Ref<Object>>> spareBatches_;  // their room kept for the next batches
    int batchDepth_ = 0;
    std::vector<Object*> treeWalk_, treeOrder_;  // the room of destroyNow's walks
    mutable uint64_t lookups_ = 0;
    uint64_t activityVersion_ = 0;
    std::vector<Ref<Object>> newViewListeners_;
};

}  // namespace engine
