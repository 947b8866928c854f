#include "engine/object/Stage.h"

#include <algorithm>
#include <bit>
#include <iterator>

#include "engine/object/Template.h"

namespace engine {

namespace {
// Looked for from the end: what goes soonest (a shot, an explosion) was filed last, behind
// the level's many objects of the same name.
void eraseOne(std::vector<Object*>& v, Object* o) {
    auto it = std::find(v.rbegin(), v.rend(), o);
    if (it != v.rend()) v.erase(std::next(it).base());
}

// The first active object filed under `key`, in the order they were filed.
template <class Index>
Object* firstActiveUnder(const Index& index, std::string_view key) {
    auto it = index.find(key);
    return it == index.end() ? nullptr : Stage::firstActive(it->second);
}

template <class Index>
const std::vector<Object*>& filedUnder(Index& index, std::string_view key) {
    auto it = index.find(key);
    if (it == index.end()) it = index.emplace(std::string(key), std::vector<Object*>{}).first;
    return it->second;
}
}  // namespace

Stage::Stage(World& world) : world_(world), scheduler_(time_) {
}

Stage::~Stage() {
    // The world has torn its objects down already; this only guards the step lists.
    roots_.clear();
}

// ---- objects ----

const std::string& Stage::internName(std::string_view name) {
    auto it = byName_.find(name);
    if (it == byName_.end()) it = byName_.emplace(std::string(name), std::vector<Object*>{}).first;
    return it->first;
}

Object& Stage::create(std::string_view name, Object* parent) {
    std::unique_ptr<Object> obj(new Object(*this, internName(name)));
    Object& o = *obj;
    ++objectCount_;
    byName_.find(name)->second.push_back(&o);
    byTag_[o.tag()].push_back(&o);
    if (parent) {
        parent->noteTreeChange();
        o.parent_ = parent;
        o.activeInHierarchy_ = parent->activeInHierarchy_;
        parent->children_.push_back(std::move(obj));
        o.transform().markChanged();
    } else {
        roots_.push_back(std::move(obj));
    }
    if (batchDepth_ > 0) batch_.push_back(o.ref());
    return o;
}

Object& Stage::instantiate(const Template& t, Object* parent) {
    return instantiate(t, t.position, Quat::euler(t.euler), parent);
}

Object& Stage::instantiate(const Template& t, Vec3 position, Quat rotation, Object* parent) {
    beginBatch();
    // The clone's name is put together without the heap where it is short.
    constexpr std::string_view kClone = "(Clone)";
    char shortName[64];
    std::string longName;
    std::string_view name;
    if (t.name.size() + kClone.size() <= sizeof shortName) {
        t.name.copy(shortName, t.name.size());
        kClone.copy(shortName + t.name.size(), kClone.size());
        name = {shortName, t.name.size() + kClone.size()};
    } else {
        name = longName = t.name + std::string(kClone);
    }
    Object& root = create(name, parent);
    root.transform().setLocalScale(t.scale);
    if (t.build) t.build(root);
    root.transform().setPosition(position);
    root.transform().setRotation(rotation);
    endBatch();
    return root;
}

void Stage::beginBatch() {
    ++batchDepth_;
}

void Stage::endBatch() {
    if (--batchDepth_ > 0) return;
    // Waking may build more batches: each walks a list of its own, kept for the next.
    std::vector<Ref<Object>> batch;
    if (!spareBatches_.empty()) {
        batch = std::move(spareBatches_.back());
        spareBatches_.pop_back();
    }
    batch.swap(batch_);
    for (auto& ref : batch)
        if (Object* o = ref.get(); o && o->activeInHierarchy()) awaken(*o);
    batch.clear();
    spareBatches_.push_back(std::move(batch));
}

void Stage::awaken(Object& o) {
    for (size_t i = 0; i < o.components_.size(); ++i) {
        Component& c = *o.components_[i];
        if (!o.activeInHierarchy()) return;
        if (!c.created_) {
            c.created_ = true;
            c.onCreate();
        }
        if (c.enabled() && o.activeInHierarchy()) c.enableNow();
    }
    startsPending_ = true;
}

void Stage::destroy(Object& o) {
    if (o.destroyRequested_) return;
    o.destroyRequested_ = true;
    pendingDestroy_.push_back(o.ref());
}

void Stage::destroy(const Ref<Object>& o) {
    if (Object* obj = o.get()) destroy(*obj);
}

Object* Stage::findWithTag(std::string_view tag) const {
    ++lookups_;
    return firstActiveUnder(byTag_, tag);
}

std::vector<Object*> Stage::findAllWithTag(std::string_view tag) const {
    ++lookups_;
    std::vector<Object*> out;
    auto it = byTag_.find(tag);
    if (it == byTag_.end()) return out;
    for (Object* o : it->second)
        if (o->activeInHierarchy()) out.push_back(o);
    return out;
}

Object* Stage::find(std::string_view name) const {
    ++lookups_;
    return firstActiveUnder(byName_, name);
}

const std::vector<Object*>& Stage::filedUnderName(std::string_view name) {
    ++lookups_;
    return filedUnder(byName_, name);
}

const std::vector<Object*>& Stage::filedUnderTag(std::string_view tag) {
    ++lookups_;
    return filedUnder(byTag_, tag);
}

Object* Stage::firstActive(const std::vector<Object*>& filed) {
    for (Object* o : filed)
        if (o->activeInHierarchy()) return o;
    return nullptr;
}

void Stage::indexName(Object& o, const std::string& oldName) {
    eraseOne(byName_[oldName], &o);
    byName_[o.name()].push_back(&o);
}

void Stage::indexTag(Object& o, const std::string& oldTag) {
    eraseOne(byTag_[oldTag], &o);
    byTag_[o.tag()].push_back(&o);
}

void Stage::unindex(Object& o) {
    eraseOne(byName_[o.name()], &o);
    eraseOne(byTag_[o.tag()], &o);
    --objectCount_;
    for (auto& ch : o.children_)
        unindex(*ch);
}

std::unique_ptr<Object> Stage::detachForReparent(Object& o) {
    auto& owner = o.parent_ ? o.parent_->children_ : roots_;
    auto it =
        std::find_if(owner.begin(), owner.end(), [&](const auto& p) { return p.get() == &o; });
    if (it == owner.end()) return nullptr;
    std::unique_ptr<Object> self = std::move(*it);
    owner.erase(it);
    return self;
}

void Stage::destroyNow(Object& o) {
    // The walks' lists are the stage's, taken for the time of the walk (a hook that destroys
    // at once makes lists of its own).
    std::vector<Object*> stack = std::move(treeWalk_);
    std::vector<Object*> order = std::move(treeOrder_);
    o.noteTreeChange();
    stack.clear();
    order.clear();
    if (o.activeInHierarchy_) {
        o.activeInHierarchy_ = false;
        noteRunsChange(o);
        // Children first see themselves deactivated, then this object.
        stack.push_back(&o);
        while (!stack.empty()) {
            Object* cur = stack.back();
            stack.pop_back();
            order.push_back(cur);
            for (auto& ch : cur->children_)
                stack.push_back(ch.get());
        }
        for (Object* cur : order) {
            cur->activeInHierarchy_ = false;
            noteRunsChange(*cur);
            cur->deactivateHooks();
        }
    }
    stack.push_back(&o);
    while (!stack.empty()) {
        Object* cur = stack.back();
        stack.pop_back();
        for (auto& c : cur->components_)
            if (c->created_) c->onDestroy();
        for (auto& ch : cur->children_)
            stack.push_back(ch.get());
    }
    treeWalk_ = std::move(stack);
    treeOrder_ = std::move(order);
    unindex(o);
    std::unique_ptr<Object> owned = detachForReparent(o);
    owned.reset();
}

void Stage::flushDestroys() {
    while (!pendingDestroy_.empty()) {
        // Destroys asked for meanwhile wait for the next round; both lists keep their room.
        std::vector<Ref<Object>> pending = std::move(destroying_);
        pending.clear();
        pending.swap(pendingDestroy_);
        for (auto& ref : pending)
            if (Object* o = ref.get()) destroyNow(*o);
        pending.clear();
        destroying_ = std::move(pending);
    }
}

void Stage::destroyRoots(bool keepSurvivors) {
    if (!keepSurvivors) {
        while (!roots_.empty())
            destroyNow(*roots_.back());
        return;
    }
    std::vector<Object*> doomed;
    for (auto& r : roots_)
        if (!r->survivesSceneLoad()) doomed.push_back(r.get());
    for (Object* o : doomed)
        destroyNow(*o);
}

// ---- components ----

void Stage::registerComponent(Component& c, unsigned hooks) {
    auto put = [&](StepList& list, int slot) {
        c.slots_[slot] = static_cast<int>(list.items.size());
        list.items.push_back(&c);
        ++list.live;
        if (slot > kPhysicsSlot) return;  // the lists of passes keep bits
        if (list.runs.size() * 64 < list.items.size()) list.runs.push_back(0);
        list.setRuns(list.items.size() - 1, false);  // it has not started
    };
    if (hooks & kHookFrame) put(frameList_, kFrameSlot);
    if (hooks & kHookLateFrame) put(lateList_, kLateSlot);
    if (hooks & kHookPhysics) put(physicsList_, kPhysicsSlot);
    if (hooks & kHookAppEvents) put(appList_, kAppSlot);
    put(startList_, kStartSlot);
    if (hooks & kHookLeftView) newViewListeners_.push_back(c.object().ref());
    startsPending_ = true;
}

void Stage::unregisterComponent(Component& c) {
    StepList* lists[5] = {&frameList_, &lateList_, &physicsList_, &appList_, &startList_};
    for (int i = 0; i < 5; ++i) {
        if (c.slots_[i] < 0) continue;
        if (!lists[i]->runs.empty()) lists[i]->setRuns(static_cast<size_t>(c.slots_[i]), false);
        lists[i]->items[static_cast<size_t>(c.slots_[i])] = nullptr;
        --lists[i]->live;
        c.slots_[i] = -1;
    }
}

void Stage::compact(StepList& list, int slotIndex, size_t* checked, size_t* chance) {
    if (list.live == list.items.size()) return;
    size_t out = 0, checkedOut = 0, chanceOut = 0;
    for (size_t i = 0; i < list.items.size(); ++i) {
        Component* c = list.items[i];
        if (!c) continue;
        c->slots_[slotIndex] = static_cast<int>(out);
        list.items[out++] = c;
        if (checked && i < *checked) ++checkedOut;
        if (chance && i < *chance) ++chanceOut;
    }
    list.items.resize(out);
    if (!list.runs.empty()) {
        list.runs.assign((out + 63) / 64, 0);
        for (size_t i = 0; i < out; ++i)
            list.setRuns(i, list.items[i]->started_ && list.items[i]->isActiveAndEnabled());
    }
    if (checked) *checked = checkedOut;
    if (chance && *chance != kNoChance) *chance = chanceOut;
}

void Stage::tidyStepLists() {
    compact(frameList_, kFrameSlot);
    compact(lateList_, kLateSlot);
    compact(physicsList_, kPhysicsSlot);
    compact(appList_, kAppSlot);
    // Most of the first-run list waits (objects switched off): it is closed up only once its
    // free places are a good part of it, as a walk of it begins after the places checked.
    const size_t freePlaces = startList_.items.size() - startList_.live;
    if (freePlaces >= 16 && freePlaces * 4 >= startList_.items.size())
        compact(startList_, kStartSlot, &startsChecked_, &startChanceFrom_);
}

namespace {
// Component::isActiveAndEnabled, inline for the passes over every component.
bool Runs(const Component& c) {
    return c.enabled() && c.object().activeInHierarchy();
}
}  // namespace

void Stage::runStarts() {
    if (!startsPending_) return;
    startsPending_ = false;
    // Components that could not start at the last look, with no chance since, still cannot:
    // the look begins at the first of them given a chance, or after them (most frames that
    // make an object add only its own).
    size_t i = std::min(startsChecked_, startChanceFrom_);
    startChanceFrom_ = kNoChance;
    // The list may grow while it is walked: objects created in a first-run step start too.
    for (; i < startList_.items.size(); ++i) {
        Component* c = startList_.items[i];
        if (!c || c->started_ || !c->created_ || !Runs(*c)) continue;
        c->started_ = true;
        noteRunsChange(*c);
        startList_.items[i] = nullptr;
        c->slots_[kStartSlot] = -1;
        --startList_.live;
        c->onStart();
    }
    // A chance during the look, noted above, may have come after its component was passed; a
    // batch still being built may create its components later.
    startsChecked_ = inBatch() ? 0 : startList_.items.size();
}

// The step is a template argument, so that each pass calls it directly.
template <void (Component::*Step)()>
void Stage::pass(StepList& list) {
    // Components added during the pass wait for the next one. A step may switch components
    // on or off: the bits are read afresh for each place.
    const size_t n = list.items.size();
    for (size_t i = list.nextRunning(0, n); i < n; i = list.nextRunning(i + 1, n))
        (list.items[i]->*Step)();
}

size_t Stage::StepList::nextRunning(size_t from, size_t end) const {
    if (from >= end) return end;
    size_t word = from / 64;
    uint64_t bits = runs[word] & (~uint64_t(0) << (from % 64));
    while (!bits) {
        if (++word * 64 >= end) return end;
        bits = runs[word];
    }
    return std::min(end, word * 64 + size_t(std::countr_zero(bits)));
}

// The step lists of passes (the frame, late frame and physics steps) keep their bits; the
// app's and the first-run lists are walked whole.
void Stage::noteRunsChange(const Component& c) {
    const bool runs = c.started_ && c.isActiveAndEnabled();
    StepList* lists[3] = {&frameList_, &lateList_, &physicsList_};
    for (int i = 0; i < 3; ++i)
        if (c.slots_[i] >= 0) lists[i]->setRuns(static_cast<size_t>(c.slots_[i]), runs);
}

void Stage::runPhysicsSteps() {
    pass<&Component::onPhysicsStep>(physicsList_);
}
void Stage::runFrameSteps() {
    pass<&Component::onFrame>(frameList_);
}
void Stage::runLateFrameSteps() {
    pass<&Component::onLateFrame>(lateList_);
}

template <class F>
void Stage::tellApp(F&& notice) {
    size_t n = appList_.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = appList_.items[i];
        if (c && Runs(*c)) notice(*c);
    }
}

void Stage::tellFocus(bool hasFocus) {
    tellApp([&](Component& c) { c.onFocus(hasFocus); });
}

void Stage::tellAppPause(bool paused) {
    tellApp([&](Component& c) { c.onAppPause(paused); });
}

}  // namespace engine
