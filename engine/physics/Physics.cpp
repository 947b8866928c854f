#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Object.h"
#include "engine/physics/Sweep.h"
#include "engine/physics/TriggerBox.h"

namespace engine {

namespace {
enum ContactKind { kBegin, kStay, kEnd };
constexpr uint64_t pairOf(int a, int b) {
    uint64_t lo = static_cast<uint64_t>(std::min(a, b)), hi = static_cast<uint64_t>(std::max(a, b));
    return lo << 32 | hi;
}
constexpr int firstOf(uint64_t p) {
    return static_cast<int>(p >> 32);
}
constexpr int secondOf(uint64_t p) {
    return static_cast<int>(p & 0xffffffffu);
}

// Calls f(cx, cy) for every cell of the static grid that `r` reaches.
template <class F>
void forEachCell(const Rect& r, F&& f) {
    int x0 = static_cast<int>(std::floor(r.x / Physics::kCellSize));
    int x1 = static_cast<int>(std::floor(r.xMax() / Physics::kCellSize));
    int y0 = static_cast<int>(std::floor(r.y / Physics::kCellSize));
    int y1 = static_cast<int>(std::floor(r.yMax() / Physics::kCellSize));
    for (int cx = x0; cx <= x1; ++cx)
        for (int cy = y0; cy <= y1; ++cy)
            f(cx, cy);
}
}  // namespace

Physics::Physics() {
    touchMask_.fill(0xffffffffu);
}

void Physics::setLayersTouch(int a, int b, bool touch) {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return;
    auto set = [&](int x, int y) {
        if (touch)
            touchMask_[static_cast<size_t>(x)] |= 1u << y;
        else
            touchMask_[static_cast<size_t>(x)] &= ~(1u << y);
    };
    set(a, b);
    set(b, a);
}

bool Physics::layersTouch(int a, int b) const {
    if (a < 0 || b < 0 || a >= kLayers || b >= kLayers) return false;
    return (touchMask_[static_cast<size_t>(a)] >> b) & 1u;
}

bool Physics::live(int id) const {
    return id >= 0 && static_cast<size_t>(id) < shapes_.size() &&
           shapes_[static_cast<size_t>(id)].box;
}

void Physics::add(TriggerBox& box) {
    if (box.shapeId >= 0) return;
    int id;
    if (!freeIds_.empty()) {
        id = freeIds_.back();
        freeIds_.pop_back();
    } else {
        id = static_cast<int>(shapes_.size());
        shapes_.emplace_back();
    }
    Shape& s = shapes_[static_cast<size_t>(id)];
    s.box = &box;
    s.layer = box.object().layer();
    s.isStatic = box.isStatic;
    s.refile = false;
    box.shapeId = id;
    ++liveShapes_;
    if (s.isStatic) {
        staticIds_.push_back(id);
        if (s.layer >= 0 && s.layer < kLayers) staticLayers_ |= 1u << s.layer;
        fileStatic(id);
        box.transform().addWatcher(box);
    } else {
        dynamicIds_.push_back(id);
        s.bounds = box.worldBounds();  // its first step follows it from here
    }
}

void Physics::fileStatic(int id) {
    Shape& s = shapes_[static_cast<size_t>(id)];
    s.bounds = s.from = s.way = s.box->worldBounds();
    s.box->filedVersion = s.box->transform().version();
    forEachCell(s.bounds, [&](int cx, int cy) { statics_.add(cx, cy, id); });
}

void Physics::unfileStatic(int id) {
    forEachCell(shapes_[static_cast<size_t>(id)].bounds,
                [&](int cx, int cy) { statics_.remove(cx, cy, id); });
}

void Physics::remove(TriggerBox& box) {
    int id = box.shapeId;
    if (!live(id)) return;
    Shape& s = shapes_[static_cast<size_t>(id)];
    if (s.isStatic) {
        unfileStatic(id);
        std::erase(staticIds_, id);
        box.transform().removeWatcher(box);
    } else {
        std::erase(dynamicIds_, id);
    }
    // Contacts of the shape end now; both sides hear of it while their objects are active.
    // The lists are the system's, taken for the time of the call (a handler that removes
    // another shape makes lists of its own).
    std::vector<uint64_t> ended = std::move(endedRoom_);
    std::vector<std::pair<Ref<Object>, Ref<Object>>> ends = std::move(endsRoom_);
    ended.clear();
    ends.clear();
    for (uint64_t p : contacts_)
        if (firstOf(p) == id || secondOf(p) == id) ended.push_back(p);
    std::erase_if(contacts_, [&](uint64_t p) { return firstOf(p) == id || secondOf(p) == id; });
    for (uint64_t p : ended) {
        const Shape& a = shapes_[static_cast<size_t>(firstOf(p))];
        const Shape& b = shapes_[static_cast<size_t>(secondOf(p))];
        ends.emplace_back(a.box->object().ref(), b.box->object().ref());
    }
    s.box = nullptr;
    box.shapeId = -1;
    --liveShapes_;
    if (stepping_)
        idsFreedInStep_.push_back(id);  // no reuse within the step
    else
        freeIds_.push_back(id);
    for (auto& [a, b] : ends) {
        if (dispatching_ > 0)
            deferredEnds_.emplace_back(a, b);
        else
            deliver(a.get(), b.get(), kEnd);
    }
    ended.clear();
    ends.clear();
    endedRoom_ = std::move(ended);
    endsRoom_ = std::move(ends);
}

void Physics::followMovingShapes() {
    for (int id : dynamicIds_) {
        Shape& s = shapes_[static_cast<size_t>(id)];
        Rect now = s.box->worldBounds();
        s.from = s.bounds;
        s.bounds = now;
        Vec2 move = now.center() - s.from.center();
        if (std::fabs(move.x) > kLongestMove || std::fabs(move.y) > kLongestMove) s.from = now;
        s.moved = s.from != now;
        s.way = s.moved ? SweptBox{s.from, now}.area() : now;
        s.layer = s.box->object().layer();
    }
}

// Whether a and b touch in this step: they overlap at its end, or their ways crossed during it
// while they were apart before it (a pair that touched before it and is apart now has parted).
bool Physics::meet(int a, int b) const {
    const Shape& sa = shapes_[static_cast<size_t>(a)];
    const Shape& sb = shapes_[static_cast<size_t>(b)];
    if (!layersTouch(sa.layer, sb.layer)) return false;
    if (sa.bounds.overlaps(sb.bounds)) return true;
    if ((!sa.moved && !sb.moved) || !sa.way.overlaps(sb.way)) return false;
    return sweptBoxesMeet({sa.from, sa.bounds}, {sb.from, sb.bounds}) &&
           !std::binary_search(contacts_.begin(), contacts_.end(), pairOf(a, b));
}

void Physics::pairsWithStatic(int movingId, std::vector<uint64_t>& out) {
    const Shape& moving = shapes_[static_cast<size_t>(movingId)];
    bool knownLayer = moving.layer >= 0 && moving.layer < kLayers;
    if (!knownLayer || !(touchMask_[static_cast<size_t>(moving.layer)] & staticLayers_)) return;
    ++stamp_;
    forEachCell(moving.way, [&](int cx, int cy) {
        const std::vector<int>* filed = statics_.at(cx, cy);
        if (!filed) return;
        for (int b : *filed) {
            Shape& other = shapes_[static_cast<size_t>(b)];
            if (other.queryStamp == stamp_) continue;  // filed in several cells
            other.queryStamp = stamp_;
            if (meet(movingId, b)) out.push_back(pairOf(movingId, b));
        }
    });
}

// Sweep and prune: the moving shapes in the order of the left edges of their ways; each is
// tried only against those whose ways begin before its own ends. Two shapes whose ways do
// not overlap along x cannot meet in the step.
void Physics::pairsAmongMoving(std::vector<uint64_t>& out) {
    auto way = [&](int id) -> const Rect& { return shapes_[static_cast<size_t>(id)].way; };
    sweepOrder_.assign(dynamicIds_.begin(), dynamicIds_.end());
    std::sort(sweepOrder_.begin(), sweepOrder_.end(),
              [&](int a, int b) { return way(a).x < way(b).x; });
    for (size_t i = 0; i < sweepOrder_.size(); ++i) {
        const float end = way(sweepOrder_[i]).xMax();
        for (size_t j = i + 1; j < sweepOrder_.size() && way(sweepOrder_[j]).x < end; ++j)
            if (meet(sweepOrder_[i], sweepOrder_[j]))
                out.push_back(pairOf(sweepOrder_[i], sweepOrder_[j]));
    }
}

void Physics::noteMoved(const TriggerBox& box) {
    if (!live(box.shapeId)) return;
    Shape& s = shapes_[static_cast<size_t>(box.shapeId)];
    if (!s.isStatic || s.refile) return;
    s.refile = true;
    movedStatics_.push_back(box.shapeId);
}

void Physics::refileMovedStatics() {
    for (int id : movedStatics_) {
        if (!live(id)) continue;
        Shape& s = shapes_[static_cast<size_t>(id)];
        if (!s.isStatic || !s.refile) continue;
        s.refile = false;
        if (s.box->transform().version() == s.box->filedVersion) continue;
        unfileStatic(id);
        fileStatic(id);
    }
    movedStatics_.clear();
}

void Physics::gatherPairs(std::vector<uint64_t>& out) {
    out.clear();
    refileMovedStatics();
    followMovingShapes();
    for (int id : dynamicIds_)
        pairsWithStatic(id, out);
    pairsAmongMoving(out);
    std::sort(out.begin(), out.end());
}

void Physics::deliver(uint64_t pair, int kind) {
    TriggerBox* a = shapes_[static_cast<size_t>(firstOf(pair))].box;
    TriggerBox* b = shapes_[static_cast<size_t>(secondOf(pair))].box;
    if (!a || !b) return;
    ++dispatching_;
    deliver(&a->object(), &b->object(), kind);
    --dispatching_;
    if (dispatching_ == 0 && !deferredEnds_.empty()) {
        std::vector<std::pair<Ref<Object>, Ref<Object>>> ends = std::move(deliveringEnds_);
        ends.clear();
        ends.swap(deferredEnds_);
        for (auto& [x, y] : ends)
            deliver(x.get(), y.get(), kEnd);
        ends.clear();
        deliveringEnds_ = std::move(ends);
    }
}

void Physics::deliver(Object* a, Object* b, int kind) {
    if (!a || !b) return;
    Ref<Object> refs[2] = {a->ref(), b->ref()};
    for (int side = 0; side < 2; ++side) {
        Object* self = refs[side].get();
        Object* other = refs[1 - side].get();
        if (!self || !other || !self->activeInHierarchy()) continue;
        Object::notifyComponents(refs[side], [&](Component& c) {
            if (kind == kBegin)
                c.onContactBegin(*other);
            else if (kind == kStay)
                c.onContactStay(*other);
            else
                c.onContactEnd(*other);
        });
    }
}

void Physics::step() {
    stepping_ = true;
    // The step's pairs; the contacts as they stood before it. Shapes that go away during
    // the deliveries leave contacts_, not these. (The lists keep their room from step to step.)
    std::vector<uint64_t>& current = scratch_;
    std::vector<uint64_t>& previous = previousContacts_;
    gatherPairs(current);
    previous.swap(contacts_);
    contacts_.assign(current.begin(), current.end());
    // Begin and stay, in pair order. A pair whose shape went away earlier in this step is
    // skipped; the two sides of one pair both hear of it, each while its object is active.
    for (uint64_t p : current) {
        if (!std::binary_search(contacts_.begin(), contacts_.end(), p)) continue;
        bool existed = std::binary_search(previous.begin(), previous.end(), p);
        deliver(p, existed ? kStay : kBegin);
    }
    for (uint64_t p : previous) {
        if (std::binary_search(current.begin(), current.end(), p)) continue;
        if (live(firstOf(p)) && live(secondOf(p))) deliver(p, kEnd);
    }
    stepping_ = false;
    freeIds_.insert(freeIds_.end(), idsFreedInStep_.begin(), idsFreedInStep_.end());
    idsFreedInStep_.clear();
}

}  // namespace engine
