/*
 * Runs coroutines in step with the frame loop. Each `co_await` lands in an await_suspend here,
 * which finds the routine's RoutineState through its promise and has the scheduler file a shared
 * pointer to it in the list for that kind of wait. The resume functions take over the list for
 * their moment and run each routine on to its next wait, where it files itself anew, or to its
 * end. Stopping a routine leaves its entries in the lists; they are skipped when their turn comes.
 */
#include "engine/object/Routine.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/object/Component.h"
#include "engine/object/Object.h"
#include "engine/object/Time.h"

namespace engine {

// Terminating here keeps the exception from leaving resume() halfway, with `running` still set.
void Routine::promise_type::unhandled_exception() {
    log::error("a routine threw an exception; the game's routines must not throw");
    std::terminate();
}

// Call it only while the routine is suspended: destroying a running coroutine is undefined. `done`
// is what makes entries still in the wait lists harmless.
void RoutineState::destroyFrame() {
    if (handle) {
        handle.destroy();
        handle = nullptr;
    }
    done = true;
}

namespace {
RoutineState* stateOf(Routine::Handle h) {
    return h.promise().state;
}
// The standard heap functions keep the greatest element in front, so comparing by "later" puts the
// earliest there. On equal times the lower seq wins: (2.0, 5) comes before (2.0, 7).
bool later(const auto& a, const auto& b) {
    return a.due > b.due || (a.due == b.due && a.seq > b.seq);
}
}  // namespace

void WaitSeconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    s->scheduler->waitSeconds(s, seconds);
}
void WaitRealSeconds::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    s->scheduler->waitRealSeconds(s, seconds);
}
void NextFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    s->scheduler->waitNextFrame(s);
}
void EndOfFrame::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    s->scheduler->waitEndOfFrame(s);
}
void WaitForCall::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    if (!s->cancelled) s->awaitingCall = true;
}
void NextPhysicsStep::await_suspend(Routine::Handle h) const {
    RoutineState* s = stateOf(h);
    s->scheduler->waitPhysicsStep(s);
}

Scheduler::~Scheduler() = default;

RoutineRef Scheduler::start(Component& owner, Routine routine) {
    Routine::Handle h = routine.release();
    if (!h) return {};
    if (!owner.object().activeInHierarchy()) {
        log::warn("routine not started: object \"", owner.object().name(), "\" is inactive");
        // release() gave up ownership, so the frame must be destroyed by hand. None of the
        // routine's body has run yet.
        h.destroy();
        return {};
    }
    auto state = std::allocate_shared<RoutineState>(kept_memory::Allocator<RoutineState>{});
    state->handle = h;
    state->scheduler = this;
    state->owner = &owner;
    // Must be set before the first resume: every await_suspend reads it.
    h.promise().state = state.get();
    owner.adoptRoutine(state);
    resume(state);
    return RoutineRef(state);
}

void Scheduler::stop(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done) return;
    if (s->running) {
        s->cancelled = true;  // destroyed as soon as it suspends
    } else {
        // A suspended routine loses its frame, and with it its locals, at once.
        s->destroyFrame();
    }
}

void Scheduler::resume(const std::shared_ptr<RoutineState>& s) {
    if (!s || s->done || s->cancelled || !s->handle) return;
    s->running = true;
    s->handle.resume();
    s->running = false;
    // The final suspend keeps an ended frame alive, so that done() can be asked and the frame
    // destroyed here.
    if (s->handle.done() || s->cancelled) s->destroyFrame();
}

// A wait only files the routine when it was not stopped during its own run.
void Scheduler::waitSeconds(RoutineState* s, float seconds) {
    if (s->cancelled) return;
    // On the heap, a zero wait filed before this frame's timed pass would come due in the same
    // frame.
    if (seconds <= 0.f) return waitNextFrame(s);
    pushTimed(gameTimeWaits_, time_.time() + seconds, s);
}

void Scheduler::waitRealSeconds(RoutineState* s, float seconds) {
    if (s->cancelled) return;
    if (seconds <= 0.f) return waitNextFrame(s);
    pushTimed(realTimeWaits_, time_.realtime() + seconds, s);
}

void Scheduler::waitNextFrame(RoutineState* s) {
    if (s->cancelled) return;
    frameWaits_.push_back({time_.frameCount(), s->shared_from_this()});
}

void Scheduler::waitEndOfFrame(RoutineState* s) {
    if (s->cancelled) return;
    endOfFrameWaits_.push_back(s->shared_from_this());
}

void Scheduler::waitPhysicsStep(RoutineState* s) {
    if (s->cancelled) return;
    physicsWaits_.push_back(s->shared_from_this());
}

// A zero delay goes on the heap too. Whether the routine is waiting in WaitForCall is checked only
// when the call comes due; if it is not, that call is dropped.
void Scheduler::callAfter(const RoutineRef& routine, float seconds) {
    std::shared_ptr<RoutineState> s = routine.lock();
    if (!s || s->done || s->cancelled) return;
    pushTimed(gameTimeWaits_, time_.time() + seconds, s.get(), true);
}

void Scheduler::pushTimed(std::vector<TimedWait>& heap, double due, RoutineState* s, bool call) {
    heap.push_back({due, ++seq_, s->shared_from_this(), call});
    std::push_heap(heap.begin(), heap.end(),
                   [](const auto& a, const auto& b) { return later(a, b); });
}

// The lists of due routines are members that keep their room from frame to frame: a steady
// frame allocates nothing here. Each is handed over whole before its routines run, since
// they file new waits as they go.
void Scheduler::resumeDue(std::vector<TimedWait>& heap, double now) {
    // A small tolerance: a wait of 0.6 s after 36 frames of 1/60 s is due, despite rounding.
    constexpr double kTolerance = 1e-7;
    auto cmp = [](const auto& a, const auto& b) { return later(a, b); };
    dueNow_.clear();
    // All due entries are taken out first, so a wait filed by a routine resumed below is left for
    // a later pass.
    while (!heap.empty() && heap.front().due <= now + kTolerance) {
        std::pop_heap(heap.begin(), heap.end(), cmp);
        dueNow_.push_back(std::move(heap.back()));
        heap.pop_back();
    }
    for (TimedWait& w : dueNow_) {
        if (w.call) {
            if (!w.state->awaitingCall) continue;
            // Cleared before resuming, since the routine sets it again on reaching its next
            // WaitForCall. Two calls due in one pass thus resume it twice.
            w.state->awaitingCall = false;
        }
        resume(w.state);
    }
    dueNow_.clear();
}

void Scheduler::resumeAfterPhysicsStep() {
    // A routine that waits for another physics step goes into the emptied list, not the one being
    // walked.
    physicsWaitsNow_.swap(physicsWaits_);
    for (auto& s : physicsWaitsNow_)
        resume(s);
    physicsWaitsNow_.clear();
}

void Scheduler::resumeAfterFrameStep() {
    uint64_t frame = time_.frameCount();
    frameWaitsNow_.swap(frameWaits_);
    for (auto& w : frameWaitsNow_) {
        // A wait filed in frame 7 fails this test in frame 7 and passes it in frame 8.
        if (w.frame < frame) {
            resume(w.state);
        } else {
            frameWaits_.push_back(std::move(w));  // filed during this frame: next frame
        }
    }
    frameWaitsNow_.clear();
    resumeDue(gameTimeWaits_, time_.time());
    resumeDue(realTimeWaits_, time_.realtime());
}

void Scheduler::resumeAtEndOfFrame() {
    endOfFrameWaitsNow_.swap(endOfFrameWaits_);
    for (auto& s : endOfFrameWaitsNow_)
        resume(s);
    endOfFrameWaitsNow_.clear();
}

// Counts entries, not live routines: stopped ones count until their turn, each pending call
// counts, and a routine in WaitForCall with no call filed does not.
size_t Scheduler::waitingCount() const {
    return frameWaits_.size() + endOfFrameWaits_.size() + physicsWaits_.size() +
           gameTimeWaits_.size() + realTimeWaits_.size();
}

}  // namespace engine
