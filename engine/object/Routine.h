#pragma once
// Timed routines on C++20 coroutines. A routine is a member function of a component that
// returns `Routine` and waits with `co_await`:
//
//     Routine GameLevelProgress::WaitTillClear() {
//         co_await WaitSeconds(1);   // game time: stands still while the time scale is 0
//         ...
//     }
//     start(WaitTillClear());        // runs at once up to its first wait
//
// The component owns its routines: they stop when its object is deactivated or destroyed,
// or when the component stops them. Routine parameters must be taken by value: a routine
// outlives the call that started it.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Coroutine.h"
#include "engine/object/KeptMemory.h"

namespace engine {

class Component;
class Scheduler;
struct RoutineState;

class Routine {
public:
    struct promise_type {
        RoutineState* state = nullptr;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
        static void* operator new(std::size_t bytes) { return kept_memory::take(bytes); }
        static void operator delete(void* frame, std::size_t bytes) {
            kept_memory::give(frame, bytes);
        }
    };
    using Handle = coro::coroutine_handle<promise_type>;

    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = nullptr; }
    Routine& operator=(Routine&&) = delete;
    Routine(const Routine&) = delete;
    ~Routine() {
        if (handle_) handle_.destroy();
    }
    Handle release() {
        Handle h = handle_;
        handle_ = nullptr;
        return h;
    }

private:
    Handle handle_;
};

// One started routine. Shared between its owner and the wait lists that hold it.
struct RoutineState : std::enable_shared_from_this<RoutineState> {
    Routine::Handle handle;
    Scheduler* scheduler = nullptr;
    Component* owner = nullptr;
    bool running = false;       // inside resume(): destruction must wait until it suspends
    bool cancelled = false;     // stopped while running
    bool done = false;          // finished or destroyed
    bool awaitingCall = false;  // suspended in WaitForCall

    void destroyFrame();
};

// A handle to one started routine, for stopping just that one.
class RoutineRef {
public:
    RoutineRef() = default;
    explicit RoutineRef(std::weak_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool running() const {
        auto s = state_.lock();
        return s && !s->done && !s->cancelled;
    }
    std::shared_ptr<RoutineState> lock() const { return state_.lock(); }

private:
    std::weak_ptr<RoutineState> state_;
};

// The waits. Each is used as `co_await Wait...`.
struct WaitSeconds {  // seconds of game time
    float seconds;
    explicit WaitSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct WaitRealSeconds {  // seconds of real time: goes on while the game is paused
    float seconds;
    explicit WaitRealSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextFrame {  // after the frame step of the next frame
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct EndOfFrame {  // at the end of the current frame, before deferred destroys
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

struct NextPhysicsStep {  // after the next physics step (and its contacts)
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Suspends the routine without filing it anywhere: it goes on once for every call its owner
// files with Component::callAfter. A routine that repeats one short piece of work many times
// over (once per physics step, each due a while later) is then started only once.
struct WaitForCall {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const;
    void await_resume() const noexcept {}
};

// Resumes routines at the moments the world's frame loop reaches.
class Scheduler {
public:
    explicit Scheduler(const class Time& time) : time_(time) {}
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // Starts `routine` on `owner` and runs it up to its first wait.
    RoutineRef start(Component& owner, Routine routine);
    static void stop(const std::shared_ptr<RoutineState>& state);

    void resumeAfterPhysicsStep();
    void resumeAfterFrameStep();  // next-frame waits, then elapsed game and real time
    void resumeAtEndOfFrame();

    // Used by the waits.
    void waitSeconds(RoutineState* s, float seconds);
    void waitRealSeconds(RoutineState* s, float seconds);
    void waitNextFrame(RoutineState* s);
    void waitEndOfFrame(RoutineState* s);
    void waitPhysicsStep(RoutineState* s);
    // Resumes `routine`, waiting in WaitForCall, after `seconds` of game time, in the order
    // a wait of the same length begun now would: calls can be due several at once.
    void callAfter(const RoutineRef& routine, float seconds);

    size_t waitingCount() const;

private:
    struct FrameWait {
        uint64_t frame;
        std::shared_ptr<RoutineState> state;
    };
    struct TimedWait {
        double due;
        uint64_t seq;
        std::shared_ptr<RoutineState> state;
        bool call = false;  // filed by callAfter: only for a routine still waiting for calls
    };
    static void resume(const std::shared_ptr<RoutineState>& s);
    void resumeDue(std::vector<TimedWait>& heap, double now);
    void pushTimed(std::vector<TimedWait>& heap, double due, RoutineState* s, bool call = false);

    const Time& time_;
    std::vector<FrameWait> frameWaits_;
    std::vector<std::shared_ptr<RoutineState>> endOfFrameWaits_;
    std::vector<std::shared_ptr<RoutineState>> physicsWaits_;
    std::vector<TimedWait> gameTimeWaits_;  // min-heaps by (due, seq)
    std::vector<TimedWait> realTimeWaits_;
    uint64_t seq_ = 0;
    // The waits being resumed, handed over from the lists above.
    std::vector<FrameWait> frameWaitsNow_;
    std::vector<std::shared_ptr<RoutineState>> physicsWaitsNow_, endOfFrameWaitsNow_;
    std::vector<TimedWait> dueNow_;
};

}  // namespace engine
