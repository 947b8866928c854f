/*
 * Checks when a component's routines run, wait, resume and end. Bodies that bump a counter or
 * append a letter are started on objects of a world, the world is stepped by frames or seconds,
 * and the counter or the letters show how far each body came. Waits move on as the world runs
 * frames, so an expectation placed before the first frame sees just what start() itself ran.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;
using testing_support::runFor;
using testing_support::runFrames;

namespace {

// A component whose routines count how far they got.
class Waiter : public Component {
public:
    int reached = 0;
    Routine GameSeconds(float s) {
        co_await WaitSeconds(s);
        ++reached;
    }
    Routine RealSeconds(float s) {
        co_await WaitRealSeconds(s);
        ++reached;
    }
    Routine Frames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextFrame{};
            ++reached;
        }
    }
    Routine PhysicsSteps(int n) {
        for (int i = 0; i < n; ++i) {
            co_await NextPhysicsStep{};
            ++reached;
        }
    }
    // Deactivating the object does not unwind the body at that line. The second increment still
    // runs, and the routine ends at the co_await after it, so the count stops at 2.
    Routine StepsThenDeactivateSelf() {
        ++reached;
        co_await NextFrame{};
        object().setActive(false);  // stops this very routine once it suspends
        ++reached;
        co_await NextFrame{};
        ++reached;  // never reached
    }
    std::string notes;  // what ran, in order
    // Loops without an end, taking one call per turn, so it finishes only when it is stopped from
    // outside.
    Routine TakeCalls() {
        while (true) {
            co_await WaitForCall{};
            notes += 'c';
        }
    }
    Routine Note(float s, char what) {
        co_await WaitSeconds(s);
        notes += what;
    }
    // Takes a single call and then waits on time, which gives a stretch where the routine runs but
    // is not open to calls.
    Routine CallsThenAWait() {
        co_await WaitForCall{};
        notes += 'c';
        co_await WaitSeconds(1);
        notes += 'w';
    }
};

}  // namespace

TEST(Routines, RunAtOnceUpToTheirFirstWait) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    w.start(w.StepsThenDeactivateSelf());
    EXPECT_EQ(w.reached, 1);
}

TEST(Routines, GameTimeStandsStillAtTimeScaleZeroWhileRealTimeGoesOn) {
    World world;
    auto& game = world.create("game").add<Waiter>();
    auto& real = world.create("real").add<Waiter>();
    game.start(game.GameSeconds(1));
    real.start(real.RealSeconds(1));
    world.time().setTimeScale(0);
    runFor(world, 2.0);
    EXPECT_EQ(game.reached, 0);
    EXPECT_EQ(real.reached, 1);
    world.time().setTimeScale(1);
    runFor(world, 0.9);
    EXPECT_EQ(game.reached, 0);
    // Game time goes from 0.9 to 1.05 and passes the 1 s mark; the extra 0.05 keeps the check
    // clear of frame rounding.
    runFor(world, 0.15);
    EXPECT_EQ(game.reached, 1);
}

TEST(Routines, WaitsEndOnTheFrameTheyAreDue) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    // As a float, 0.6 is slightly more than 0.6, so a strict comparison with the summed frame
    // times could put the end off to frame 37.
    w.start(w.GameSeconds(0.6f));
    runFrames(world, 35);  // 0.583 s
    EXPECT_EQ(w.reached, 0);
    runFrames(world, 1);  // 0.6 s despite rounding
    EXPECT_EQ(w.reached, 1);
}

TEST(Routines, NextFrameWaitsForTheFollowingFrame) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    w.start(w.Frames(3));
    EXPECT_EQ(w.reached, 0);
    runFrames(world, 1);
    EXPECT_EQ(w.reached, 1);
    runFrames(world, 2);
    EXPECT_EQ(w.reached, 3);
}

TEST(Routines, PhysicsWaitsFollowPhysicsSteps) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    w.start(w.PhysicsSteps(10));
    world.runFrame(0.06);  // three steps
    EXPECT_EQ(w.reached, 3);
    // Frames still run at scale 0, but they bring no physics steps, so the remaining seven waits
    // stay open.
    world.time().setTimeScale(0);
    runFrames(world, 5);
    EXPECT_EQ(w.reached, 3);
}

TEST(Routines, DeactivatingAnObjectStopsTheRoutinesOfItAndItsChildren) {
    World world;
    Object& parent = world.create("parent");
    Object& child = world.create("child", &parent);
    auto& a = parent.add<Waiter>();
    auto& b = child.add<Waiter>();
    a.start(a.Frames(5));
    b.start(b.Frames(5));
    runFrames(world, 1);
    parent.setActive(false);
    // Off and on again before a frame passes: the routines were ended, not paused, so both counts
    // stay at 1 of 5.
    parent.setActive(true);
    runFrames(world, 5);
    EXPECT_EQ(a.reached, 1);
    EXPECT_EQ(b.reached, 1);
}

TEST(Routines, DisablingAComponentDoesNotStopItsRoutines) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    w.start(w.Frames(3));
    w.setEnabled(false);
    runFrames(world, 3);
    EXPECT_EQ(w.reached, 3);
}

TEST(Routines, ARoutineThatDeactivatesItsOwnObjectEndsAtItsNextWait) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    w.start(w.StepsThenDeactivateSelf());
    // The first frame brings the count to 2; the other two would show a third increment if the
    // routine had lived on.
    runFrames(world, 3);
    EXPECT_EQ(w.reached, 2);
    EXPECT_EQ(w.runningRoutines(), 0u);
}

TEST(Routines, NotStartedOnAnInactiveObject) {
    World world;
    testing_support::LogCapture log;
    Object& o = world.create("w");
    auto& w = o.add<Waiter>();
    o.setActive(false);
    EXPECT_FALSE(w.start(w.Frames(1)).running());
    EXPECT_TRUE(log.contains("inactive"));
}

TEST(Routines, StopAllAndDestroyEndThem) {
    World world;
    Object& o = world.create("w");
    auto& w = o.add<Waiter>();
    RoutineRef r = w.start(w.Frames(5));
    EXPECT_TRUE(r.running());
    w.stopAllRoutines();
    EXPECT_FALSE(r.running());
    runFrames(world, 2);
    EXPECT_EQ(w.reached, 0);
    RoutineRef again = w.start(w.Frames(5));
    // From here on w must not be used. The RoutineRef is separate and can still be asked after its
    // component is gone.
    world.destroy(o);
    runFrames(world, 1);
    EXPECT_FALSE(again.running());
}

TEST(Routines, EachCallIsDueAsAWaitOfItsOwnBegunAtTheCall) {
    World world;
    auto& w = world.create("w").add<Waiter>();
    RoutineRef calls = w.start(w.TakeCalls());
    // Calls do not replace each other. Begun in the order call 0.1, note 0.1, call 0.1, call 0.05,
    // they give c at 0.05 s, then c, n, c at 0.1 s.
    w.callAfter(calls, 0.1f);
    w.start(w.Note(0.1f, 'n'));  // due at the same moment, begun after the first call
    w.callAfter(calls, 0.1f);
    w.callAfter(calls, 0.05f);
    runFrames(world, 3);  // 0.05 s
    EXPECT_EQ(w.notes, "c");
    runFrames(world, 3);  // 0.1 s: all three in the order they were begun
    EXPECT_EQ(w.notes, "ccnc");
    EXPECT_TRUE(calls.running());
}

TEST(Routines, ACallGoesOnlyToARoutineStillWaitingForCalls) {
    World world;
    Object& o = world.create("w");
    auto& w = o.add<Waiter>();
    RoutineRef once = w.start(w.CallsThenAWait());
    w.callAfter(once, 0.05f);
    w.callAfter(once, 0.1f);  // due while it waits its second: dropped
    runFor(world, 1.2);
    EXPECT_EQ(w.notes, "cw");
    RoutineRef calls = w.start(w.TakeCalls());
    w.callAfter(calls, 0.05f);
    // Ends the routine with a call still pending. Neither that call nor the one made afterwards
    // through the old reference adds a letter, and reactivating does not revive the routine.
    o.setActive(false);
    o.setActive(true);
    w.callAfter(calls, 0.05f);
    runFor(world, 0.2);
    EXPECT_EQ(w.notes, "cw");
    EXPECT_FALSE(calls.running());
}
