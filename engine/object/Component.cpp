/*
 * Switches a component on and off and ties its event listeners and routines to its lifetime.
 * enableNow and disableNow are reached from setEnabled here and from the owning object when its
 * activity changes. The stage's scheduler is handed each routine, while routines_ keeps shared
 * handles so that the destructor can stop what is left.
 */
#include "engine/object/Component.h"

#include <algorithm>

#include "engine/object/Object.h"
#include "engine/object/Stage.h"

namespace engine {

Component::~Component() {
    for (auto& r : routines_)
        Scheduler::stop(r);
}

Transform& Component::transform() const {
    return object_->transform();
}
World& Component::world() const {
    return object_->world();
}
Stage& Component::stage() const {
    return object_->stage();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && object_->activeInHierarchy();
}

void Component::setEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    if (object_) stage().noteRunsChange(*this);
    if (enabled && object_) stage().noteStartChance(*this);
    // Before attach, object_ is null and created_ false, so this test returns without reading
    // object_. A component not yet created just keeps the flag.
    if (!created_ || !object_->activeInHierarchy()) return;
    if (enabled) {
        enableNow();
        stage().markStartPending();
    } else {
        disableNow();
    }
}

void Component::enableNow() {
    // Set before onEnable, so that a listenWhileEnabled call made there subscribes at once; the
    // loop below has already passed.
    listening_ = true;
    for (auto& l : listeners_)
        l.current = l.subscribe();
    onEnable();
}

void Component::disableNow() {
    onDisable();
    for (auto& l : listeners_)
        l.current.reset();
    listening_ = false;
}

RoutineRef Component::start(Routine routine) {
    return stage().scheduler().start(*this, std::move(routine));
}

void Component::stop(const RoutineRef& routine) {
    if (auto s = routine.lock(); s && s->owner == this) Scheduler::stop(s);
}

void Component::callAfter(const RoutineRef& routine, float seconds) {
    if (auto s = routine.lock(); s && s->owner == this)
        stage().scheduler().callAfter(routine, seconds);
}

void Component::stopAllRoutines() {
    // Taken out first, so a routine adopted while these stop lands in the emptied list and is
    // kept.
    auto all = std::move(routines_);
    routines_.clear();
    for (auto& r : all)
        Scheduler::stop(r);
}

size_t Component::runningRoutines() const {
    return static_cast<size_t>(std::count_if(routines_.begin(), routines_.end(), [](const auto& r) {
        return !r->done && !r->cancelled;
    }));
}

void Component::adoptRoutine(std::shared_ptr<RoutineState> state) {
    std::erase_if(routines_, [](const auto& r) { return r->done; });
    routines_.push_back(std::move(state));
}

}  // namespace engine
