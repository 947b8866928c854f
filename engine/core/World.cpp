/*
 * Owns the object tree and drives it frame by frame. The roots and each object's children hold the
 * objects, while the name and tag indexes and the hook lists only point at them. Objects created
 * in a batch wake when the outermost batch ends, and their onStart comes later from runStarts,
 * which goes ahead of each pass. A requested destroy waits for the end of the frame or a scene
 * unload. Hook lists keep null holes while passes run and are compacted as the last step of
 * runFrame.
 */
#include "engine/core/World.h"

#include <algorithm>

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/render/Graphics.h"
#include "engine/render/Ui.h"
#include "engine/storage/Preferences.h"
#include "engine/storage/Resources.h"

namespace engine {

namespace {
// Positions in Component::slot. The array of lists in unregisterComponent must stay in this same
// order.
enum Slot { kFrameSlot = 0, kLateSlot = 1, kPhysicsSlot = 2, kAppSlot = 3, kStartSlot = 4 };

// Keeps the order of the rest, which decides which object a find returns first.
void eraseOne(std::vector<Object*>& v, Object* o) {
    auto it = std::find(v.begin(), v.end(), o);
    if (it != v.end()) v.erase(it);
}
}  // namespace

// A service left null is replaced by a default that the world owns. One passed in is held by plain
// pointer, so it must outlive the world. The service pointers are set before the systems are
// built, since Audio is given the resources here.
World::World(WorldServices s) : scheduler_(time_) {
    if (!s.preferences) ownPrefs_ = std::make_unique<Preferences>();
    if (!s.resources) ownResources_ = std::make_unique<Resources>(".");
    if (!s.device) ownDevice_ = std::make_unique<NullDevice>();
    if (!s.audioOutput) ownAudioOutput_ = std::make_unique<SilentAudioOutput>();
    prefs_ = s.preferences ? s.preferences : ownPrefs_.get();
    resources_ = s.resources ? s.resources : ownResources_.get();
    device_ = s.device ? s.device : ownDevice_.get();
    physics_ = std::make_unique<Physics>(*this);
    input_ = std::make_unique<Input>();
    audio_ =
        std::make_unique<Audio>(s.audioOutput ? *s.audioOutput : *ownAudioOutput_, *resources_);
    graphics_ = std::make_unique<Graphics>(*this);
    ui_ = std::make_unique<Ui>(*this);
}

// Looks up the last root afresh each round, because hooks run by destroyNow may change the list.
World::~World() {
    // Tear everything down while the systems still exist.
    while (!roots_.empty())
        destroyNow(*roots_.back());
}

// ---- objects ----

Object& World::create(std::string name, Object* parent) {
    auto obj = std::make_unique<Object>(*this, std::move(name));
    Object& o = *obj;
    ++objectCount_;
    byName_[o.name()].push_back(&o);
    byTag_[o.tag()].push_back(&o);
    if (parent) {
        o.parent_ = parent;
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
        o.transform().markChanged();
    } else {
        roots_.push_back(std::move(obj));
    }
    // Held as a Ref, so an object destroyed before the batch ends is skipped by endBatch.
    if (batchDepth_ > 0) batch_.push_back(o.ref());
    return o;
}

Object& World::instantiate(const Template& t, Object* parent) {
    return instantiate(t, t.position, Quat::euler(t.euler), parent);
}

Object& World::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    // The batch holds back onCreate for what the build step adds until position and rotation are
    // set. Inside an outer batch, waking waits for that one to end.
    beginBatch();
    Object& root = create(t.name + "(Clone)", parent);
    root.transform().setLocalScale(t.scale);
    if (t.build) t.build(root);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endBatch();
    return root;
}

void World::beginBatch() {
    ++batchDepth_;
}

void World::endBatch() {
    // Only the outermost call wakes anything: an instantiate during a scene build goes from depth
    // 1 to 2 and back to 1, and returns here.
    if (--batchDepth_ > 0) return;
    // Taken into a local because onCreate may instantiate more objects, which open batches of
    // their own and fill batch_ again.
    auto batch = std::move(batch_);
    batch_.clear();
    for (auto& ref : batch)
        if (Object* o = ref.get(); o && o->activeInHierarchy()) awaken(*o);
}

void World::awaken(Object& o) {
    // Walked by index because onCreate may add components, which are then woken too. The active
    // state is checked again around each hook, as a hook may switch the object off.
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy()) return;
        if (!c.created) {
            c.created = true;
            c.onCreate();
        }
        if (c.enabled() && o.activeInHierarchy()) c.enableNow();
    }
    startsPending_ = true;
}

void World::destroy(Object& o) {
    // The flag makes repeated requests harmless. The queue holds Refs, so a child already gone
    // with its parent reads as null when flushed.
    if (o.destroyRequested_) return;
    o.destroyRequested_ = true;
    pendingDestroy_.push_back(o.ref());
}

void World::destroy(const Ref<Object>& o) {
    if (Object* obj = o.get()) destroy(*obj);
}

// Returns the first active match in the order objects got the tag, not in tree order; inactive
// ones are passed over.
Object* World::findWithTag(std::string_view tag) const {
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

std::vector<Object*> World::findAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    auto it = byTag_.find(std::string(tag));
    if (it == byTag_.end()) return out;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

Object* World::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    if (it == byName_.end()) return nullptr;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

// Call this after the name has changed: the old entry is found through `oldName`, the new one
// through o.name().
void World::indexName(Object& o, const std::string& oldName) {
    eraseOne(byName_[oldName], &o);
    byName_[o.name()].push_back(&o);
}

void World::indexTag(Object& o, const std::string& oldTag) {
    eraseOne(byTag_[oldTag], &o);
    byTag_[o.tag()].push_back(&o);
}

// Takes the whole subtree out of both indexes and the object count, since the children are freed
// with their parent.
void World::unindex(Object& o) {
    eraseOne(byName_[o.name()], &o);
    eraseOne(byTag_[o.tag()], &o);
    --objectCount_;
    for (auto& ch : o.children_)
        unindex(*ch);
}

// Hands ownership to the caller, who must store the object elsewhere or let it die. Null means its
// owner's list did not hold it. The parent pointer is left as it was.
std::unique_ptr<Object> World::detachForReparent(Object& o) {
    auto& owner = o.parent_ ? o.parent_->children_ : roots_;
    auto it =
        std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == owner.end()) return nullptr;
    std::unique_ptr<Object> self = std::move(*it);
    owner.erase(it);
    return self;
}

// Works in stages over the whole subtree: deactivate, call onDestroy, unindex, free. No object is
// freed until the hooks of all have run, so they can still reach one another.
void World::destroyNow(Object& o) {
    if (o.activeInHierarchy_) {
        o.activeInHierarchy_ = false;
        // Children first see themselves deactivated, then this object.
        std::vector<Object*> stack{&o};
        // The subtree is listed in full before a hook runs, so a hook that changes children cannot
        // upset the walk.
        std::vector<Object*> order;
        while (!stack.empty()) {
            Object* cur = stack.back();
            stack.pop_back();
            order.push_back(cur);
            for (auto& ch : cur->children_)
                stack.push_back(ch.get());
        }
        for (Object* cur : order) {
            // Cleared before the hooks, so they already see their object as inactive.
            cur->activeInHierarchy_ = false;
            cur->deactivateHooks();
        }
    }
    std::vector<Object*> stack{&o};
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        for (auto& c : cur->components_)
            if (c->created) c->onDestroy();
        for (auto& ch : cur->children_)
            stack.push_back(ch.get());
    }
    // Must come before the free: the indexes hold plain pointers, and the object's name and tag
    // are needed to find its entries.
    unindex(o);
    std::unique_ptr<Object> owned = detachForReparent(o);
    owned.reset();
}

// Hooks may request more destroys while a batch is worked through. Those land in the emptied queue
// and are handled by another round before this returns.
void World::flushDestroys() {
    while (!pendingDestroy_.empty()) {
        auto pending = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (auto& ref : pending)
            if (Object* o = ref.get()) destroyNow(*o);
    }
}

// ---- components ----

void World::registerComponent(Component& c, unsigned hooks) {
    auto put = [&](HookList& list, int slot) {
        // Remembering the position lets unregisterComponent clear the entry without a search.
        c.slot[slot] = static_cast<int>(list.items.size());
        list.items.push_back(&c);
        ++list.live;
    };
    if (hooks & kHookFrame) put(frameList_, kFrameSlot);
    if (hooks & kHookLateFrame) put(lateList_, kLateSlot);
    if (hooks & kHookPhysics) put(physicsList_, kPhysicsSlot);
    if (hooks & kHookAppEvents) put(appList_, kAppSlot);
    // Unlike the others this list takes every component, whatever its hooks; runStarts removes it
    // once it starts.
    put(startList_, kStartSlot);
    if (hooks & kHookLeftView) graphics_->watchRenderersOf(c.object());
    startsPending_ = true;
}

void World::unregisterComponent(Component& c) {
    HookList* lists[5] = {&frameList_, &lateList_, &physicsList_, &appList_, &startList_};
    for (int i = 0; i < 5; ++i) {
        if (c.slot[i] < 0) continue;
        // Nulled and not erased, so a pass under way and the slots of other components keep their
        // positions.
        lists[i]->items[static_cast<size_t>(c.slot[i])] = nullptr;
        --lists[i]->live;
        c.slot[i] = -1;
    }
}

// Closes the holes and rewrites the slots: a list of A, null, B becomes A, B, and the slot of B
// goes from 2 to 1. It must not run during a pass, which walks the list by index.
void World::compact(HookList& list, int slotIndex) {
    if (list.live == list.items.size()) return;
    size_t out = 0;
    for (Component* c : list.items) {
        if (!c) continue;
        c->slot[slotIndex] = static_cast<int>(out);
        list.items[out++] = c;
    }
    list.items.resize(out);
}

void World::runStarts() {
    if (!startsPending_) return;
    // Cleared before the walk, so a component registered by an onStart sets it again for the next
    // call.
    startsPending_ = false;
    // The list may grow while it is walked: objects created in a first-run step start too.
    for (size_t i = 0; i < startList_.items.size(); ++i) {
        Component* c = startList_.items[i];
        // A component that is not ready yet, such as one on an inactive object, stays listed for a
        // later walk.
        if (!c || c->started || !c->created || !c->isActiveAndEnabled()) continue;
        // Marked as started and taken off the list before the hook, so onStart cannot run twice,
        // and unregistering inside it does not lower the live count again.
        c->started = true;
        startList_.items[i] = nullptr;
        c->slot[kStartSlot] = -1;
        --startList_.live;
        c->onStart();
    }
}

// Entries are read afresh by index, since a step may grow the list or null an entry. Components
// that have not had their onStart are skipped.
void World::pass(HookList& list, void (Component::*step)()) {
    size_t n = list.items.size();  // components added during the pass wait for the next one
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        if (c && c->started && c->isActiveAndEnabled()) (c->*step)();
    }
}

// ---- frame ----

void World::notifyFocus(bool hasFocus) {
    appEvents_.push_back({true, hasFocus});
}
void World::notifyAppPause(bool paused) {
    appEvents_.push_back({false, paused});
}

// Empties the queue, so notices taken here are not dispatched by this world. They can be queued
// again with notify, which also works on another world.
std::vector<AppNotice> World::takeAppNotices() {
    std::vector<AppNotice> out;
    for (auto [isFocus, value] : appEvents_)
        out.push_back({isFocus ? AppNotice::Kind::Focus : AppNotice::Kind::Pause, value});
    appEvents_.clear();
    return out;
}

void World::notify(const AppNotice& notice) {
    appEvents_.push_back({notice.kind == AppNotice::Kind::Focus, notice.value});
}

void World::dispatchAppEvents() {
    // Notices that arrive while handlers run go into the emptied queue and wait for the next
    // dispatch.
    auto events = std::move(appEvents_);
    appEvents_.clear();
    for (auto [isFocus, value] : events) {
        size_t n = appList_.items.size();
        for (size_t i = 0; i < n; ++i) {
            Component* c = appList_.items[i];
            // There is no test of `started` here, so a component may get a notice before its
            // onStart.
            if (!c || !c->isActiveAndEnabled()) continue;
            if (isFocus)
                c->onFocus(value);
            else
                c->onAppPause(value);
        }
    }
}

// Runs none, one or several times a frame, as time_ decides. Component hooks come before the
// simulation step, and the waiting routines resume after it, still marked as inside a physics
// step.
void World::physicsStep() {
    time_.setInPhysicsStep(true);
    runStarts();
    pass(physicsList_, &Component::onPhysicsStep);
    physics_->step();
    scheduler_.resumeAfterPhysicsStep();
    time_.setInPhysicsStep(false);
}

void World::runFrame(double realDelta) {
    // 1. Input and device notices.
    time_.beginFrame(realDelta);
    dispatchAppEvents();
    ui_->dispatchPointers();
    // 2. Physics steps for the scaled time that has passed.
    while (time_.takePhysicsStep())
        physicsStep();
    // 3. Frame steps, then routines waiting for a frame or for time.
    runStarts();
    // Starts run just before this because pass skips unstarted components; one created during the
    // physics steps can so get its onFrame in the same frame.
    pass(frameList_, &Component::onFrame);
    scheduler_.resumeAfterFrameStep();
    // 4. Late frame steps.
    runStarts();
    pass(lateList_, &Component::onLateFrame);
    // Audio is given unscaled time, so it does not slow down with the scaled clock.
    audio_->update(time_.unscaledDeltaTime());
    // 5. Visibility.
    graphics_->updateVisibility();
    // 6. Draw.
    if (drawStep_) drawStep_();
    // 7. End of frame: routines, deferred destroys, scene load.
    scheduler_.resumeAtEndOfFrame();
    // Comes after drawing, so an object destroyed during this frame still exists through its
    // remaining steps.
    flushDestroys();
    if (pendingScene_ >= 0) {
        int next = pendingScene_;
        // Cleared before the load, so a loadScene call made while the new scene is built is kept
        // for the next frame.
        pendingScene_ = -1;
        loadSceneNow(next);
    }
    // No pass over these lists is running any more, so positions may change.
    compact(frameList_, kFrameSlot);
    compact(lateList_, kLateSlot);
    compact(physicsList_, kPhysicsSlot);
    compact(appList_, kAppSlot);
    compact(startList_, kStartSlot);
}

// ---- scenes ----

void World::loadScene(int buildIndex) {
    if (!scenes_.find(buildIndex)) {
        log::error("no scene with build index ", buildIndex);
        return;
    }
    // Only noted here; runFrame loads it at the end of the frame. A later call in the same frame
    // replaces it.
    pendingScene_ = buildIndex;
}

void World::unloadScene() {
    flushDestroys();
    // Collected first because destroyNow erases from the roots. Only roots are asked whether they
    // survive; children share the fate of their root.
    std::vector<Object*> doomed;
    for (auto& r : roots_)
        if (!r->survivesSceneLoad()) doomed.push_back(r.get());
    for (Object* o : doomed)
        destroyNow(*o);
}

void World::loadSceneNow(int buildIndex) {
    const SceneDefinition* scene = scenes_.find(buildIndex);
    // Checked before unloading, so an unknown index leaves the current scene in place.
    if (!scene) {
        log::error("no scene with build index ", buildIndex);
        return;
    }
    unloadScene();
    sceneIndex_ = buildIndex;
    time_.markSceneLoaded();
    log::info("scene ", buildIndex, " (", scene->name, ") loaded");
    // One batch around the build means no onCreate runs until the whole scene is in place, so
    // components can look up objects built after their own.
    beginBatch();
    if (scene->build) scene->build(*this);
    endBatch();
}

}  // namespace engine
