#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;
using testing_support::Probe;

namespace {

Routine endOfFrameNote(std::vector<std::string>* journal) {
    while (true) {
        co_await EndOfFrame{};
        journal->push_back("endOfFrame");
    }
}

class EndOfFrameWatcher : public Component {
public:
    std::vector<std::string>* journal = nullptr;
    void onStart() override { start(endOfFrameNote(journal)); }
};

}  // namespace

TEST(FrameOrder, StepsOfOneFrameComeInTheEngineOrder) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    world.setDrawStep([&] { journal.push_back("draw"); });
    Template t{"probe", [&](Object& o) {
                   auto& p = o.add<Probe>();
                   p.journal = &journal;
                   p.label = "p";
                   o.add<EndOfFrameWatcher>().journal = &journal;
               }};
    world.instantiate(t);
    // Creation and "when enabled" happen at once.
    EXPECT_EQ(journal, (std::vector<std::string>{"p:create", "p:enable"}));
    journal.clear();

    // A frame of exactly one physics step: first run, physics, frame, late, draw, end.
    world.runFrame(0.02);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:start", "p:physics", "p:frame", "p:late",
                                                 "draw", "endOfFrame"}));
    journal.clear();

    // Three physics steps' worth of time: three physics steps before the frame step.
    world.runFrame(0.06);
    EXPECT_EQ(journal, (std::vector<std::string>{"p:physics", "p:physics", "p:physics", "p:frame",
                                                 "p:late", "draw", "endOfFrame"}));
}

TEST(FrameOrder, NoPhysicsStepAtTimeScaleZeroButFramesGoOn) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    auto& p = world.create("probe").add<Probe>();
    p.journal = &journal;
    p.label = "p";
    world.time().setTimeScale(0);
    testing_support::runFrames(world, 10);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:physics"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:frame"), 10);
    EXPECT_EQ(world.time().time(), 0.0);
}

TEST(FrameOrder, FiftyPhysicsStepsInASecondOfSixtyFrames) {
    World world;
    testing_support::runFrames(world, 60);
    EXPECT_EQ(world.time().physicsStepCount(), 50u);
}

TEST(FrameOrder, FrameTimeIsClampedAndScaled) {
    World world;
    world.time().setTimeScale(0.5f);
    world.runFrame(2.0);  // a long stall counts as a third of a second
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime(), 1.f / 3.f);
    EXPECT_FLOAT_EQ(world.time().deltaTime(), 1.f / 6.f);
}

TEST(FrameOrder, FirstRunComesBeforeTheFirstStepOfAComponentCreatedLater) {
    std::vector<std::string> journal;  // outlives the world, whose teardown still notes steps
    World world;
    world.runFrame(0.02);
    auto& p = world.create("late").add<Probe>();
    p.journal = &journal;
    p.label = "p";
    journal.clear();
    world.runFrame(0.02);
    ASSERT_GE(journal.size(), 2u);
    EXPECT_EQ(journal[0], "p:start");
    EXPECT_EQ(journal[1], "p:physics");
}
