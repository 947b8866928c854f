/*
 * Checks which trigger boxes are found in contact and what their objects are told. Boxes are
 * placed in a world, a log component on the watched objects writes down the contact callbacks, and
 * the world is run in frames of 0.02 s, which is one physics step, or 0.06 s, which is three.
 * Contacts are looked for during those steps, so a box moved between frames is first noticed in
 * the next step.
 */
#include <gtest/gtest.h>

#include "engine/physics/Physics.h"
#include "engine/physics/TriggerBox.h"
#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;

namespace {

class ContactLog : public Component {
public:
    std::vector<std::string> events;
    bool deactivateSelfOnBegin = false;
    void onContactBegin(Object& other) override {
        // Logged before the deactivation below, so the begin comes first whatever switching off
        // sets going.
        events.push_back("begin " + other.name());
        if (deactivateSelfOnBegin) object().setActive(false);
    }
    void onContactStay(Object& other) override { events.push_back("stay " + other.name()); }
    void onContactEnd(Object& other) override { events.push_back("end " + other.name()); }
};

Object& shape(World& w, const char* name, Vec3 pos, Vec2 size, bool isStatic = false,
              int layer = 0) {
    Object& o = w.create(name);
    o.setLayer(layer);
    o.transform().setPosition(pos);
    o.add<TriggerBox>(size, Vec2{}, isStatic);
    return o;
}

}  // namespace

TEST(Contacts, BeginThenStayOnEveryStepThenEnd) {
    World world;
    Object& wall = shape(world, "wall", {100, 0, 0}, {16, 16}, true);
    Object& bullet = shape(world, "bullet", {0, 0, 0}, {8, 8});
    auto& wallLog = wall.add<ContactLog>();
    auto& bulletLog = bullet.add<ContactLog>();

    world.runFrame(0.02);
    EXPECT_TRUE(bulletLog.events.empty());
    // The bullet now spans 91 to 99 and the wall 92 to 108. Nothing moves for three steps, so one
    // begin is followed by two stays; the step of the begin brings no stay.
    bullet.transform().setPosition({95, 0, 0});
    world.runFrame(0.06);  // three physics steps while overlapping
    EXPECT_EQ(bulletLog.events, (std::vector<std::string>{"begin wall", "stay wall", "stay wall"}));
    EXPECT_EQ(wallLog.events,
              (std::vector<std::string>{"begin bullet", "stay bullet", "stay bullet"}));
    bullet.transform().setPosition({200, 0, 0});
    world.runFrame(0.02);
    EXPECT_EQ(bulletLog.events.back(), "end wall");
    EXPECT_EQ(wallLog.events.back(), "end bullet");
}

TEST(Contacts, ShapesThatOnlyTouchAlongAnEdgeDoNotOverlap) {
    World world;
    // Sizes are full widths: a reaches from -16 to 16 and b from 16 to 48, so they share only the
    // line x = 16.
    shape(world, "a", {0, 0, 0}, {32, 32}, true);
    auto& log = shape(world, "b", {32, 0, 0}, {32, 32}).add<ContactLog>();
    world.runFrame(0.02);
    EXPECT_TRUE(log.events.empty());
}

TEST(Contacts, LayersDecideWhichShapesTouch) {
    World world;
    world.physics().setLayersTouch(1, 2, false);
    auto& log = shape(world, "tank", {0, 0, 0}, {64, 64}, false, 1).add<ContactLog>();
    // All three boxes lie at the origin, so the layer rule alone keeps the wall out of the log.
    shape(world, "wall", {0, 0, 0}, {32, 32}, true, 2);
    shape(world, "bonus", {0, 0, 0}, {32, 32}, false, 3);
    world.runFrame(0.02);
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin bonus"}));
}

TEST(Contacts, BothSidesOfAPairHearOfItEvenWhenTheFirstDeactivatesItself) {
    World world;
    Object& a = shape(world, "a", {0, 0, 0}, {8, 8});
    Object& b = shape(world, "b", {4, 0, 0}, {8, 8});
    auto& la = a.add<ContactLog>();
    auto& lb = b.add<ContactLog>();
    // Whichever side is told first switches itself off during the callback, yet the other still
    // gets its begin. Neither log gets an end.
    la.deactivateSelfOnBegin = true;
    lb.deactivateSelfOnBegin = true;
    world.runFrame(0.02);
    EXPECT_EQ(la.events, (std::vector<std::string>{"begin b"}));
    EXPECT_EQ(lb.events, (std::vector<std::string>{"begin a"}));
    EXPECT_FALSE(a.activeSelf());
    EXPECT_FALSE(b.activeSelf());
}

TEST(Contacts, AShapeThatGoesAwayEndsItsContacts) {
    World world;
    Object& water = shape(world, "water", {0, 0, 0}, {32, 32}, true);
    Object& tank = shape(world, "tank", {0, 0, 0}, {64, 64});
    auto& log = water.add<ContactLog>();
    world.runFrame(0.02);
    // The end arrives inside this call, before another step, and the next step must not send it
    // again.
    tank.setActive(false);
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin tank", "end tank"}));
    world.runFrame(0.02);
    EXPECT_EQ(log.events.size(), 2u);
    EXPECT_EQ(world.physics().contactCount(), 0u);
}

TEST(Contacts, AStaticShapeThatMovesIsFoundAtItsNewPlace) {
    World world;
    Object& bonus = shape(world, "bonus", {5000, 5000, 0}, {64, 64}, true);
    auto& log = shape(world, "player", {0, 0, 0}, {64, 64}).add<ContactLog>();
    world.runFrame(0.02);
    EXPECT_TRUE(log.events.empty());
    // The box now spans -16 to 48 on both axes and overlaps the player's -32 to 32. Static does
    // not mean fixed: the move has to be picked up.
    bonus.transform().setPosition({16, 16, 0});
    world.runFrame(0.02);
    EXPECT_EQ(log.events, (std::vector<std::string>{"begin bonus"}));
}

TEST(Contacts, NoneWhileTimeStandsStill) {
    World world;
    shape(world, "a", {0, 0, 0}, {8, 8}, true);
    auto& log = shape(world, "b", {0, 0, 0}, {8, 8}).add<ContactLog>();
    world.time().setTimeScale(0);
    testing_support::runFrames(world, 5);
    EXPECT_TRUE(log.events.empty());
}

namespace {

// Two shapes over three physics steps: placed at their starts, moved to their ends before the
// second step, still on the third. What the first shape hears, step by step.
struct WayCase {
    const char* what;
    Vec3 aFrom, aTo;
    Vec3 bFrom, bTo;
    Vec2 bSize;
    bool bStatic;
    // One entry per step: the events of the first shape joined by commas, or an empty string when
    // it hears nothing.
    std::vector<std::string> steps;
};

}  // namespace

TEST(Contacts, MovingShapesMeetWhereverTheirWaysCrossWithinAStep) {
    // Two boxes 8 wide overlap when their centres are less than 8 apart on both axes. Head-on, the
    // gap goes from 30 to -10, so neither end overlaps and only the way between them shows the
    // meeting. On the diagonal, a passes (5, 5), which is 5 from b on each axis, though it starts
    // and ends 10 away on one. A move of 20 within a step counts as a way, one of 200 does not.
    const WayCase cases[] = {
        {"bullets closing head-on pass each other",
         {0, 0, 0},
         {0, 20, 0},
         {0, 30, 0},
         {0, 10, 0},
         {8, 8},
         false,
         {"", "begin b", "end b"}},
        {"a bullet crosses a thin wall",
         {0, 0, 0},
         {0, 20, 0},
         {0, 10, 0},
         {0, 10, 0},
         {8, 2},
         true,
         {"", "begin b", "end b"}},
        {"a diagonal way clips a corner",
         {0, 0, 0},
         {10, 10, 0},
         {10, 0, 0},
         {10, 0, 0},
         {8, 8},
         true,
         {"", "begin b", "end b"}},
        {"side by side, never touching",
         {0, 0, 0},
         {0, 20, 0},
         {10, 0, 0},
         {10, 20, 0},
         {8, 8},
         false,
         {"", "", ""}},
        {"a jump is a placement, not a way",
         {0, 0, 0},
         {0, 200, 0},
         {0, 100, 0},
         {0, 100, 0},
         {8, 8},
         true,
         {"", "", ""}},
        {"touching, then parting within a step",
         {0, 0, 0},
         {0, 10, 0},
         {0, -4, 0},
         {0, -4, 0},
         {8, 8},
         true,
         {"begin b", "end b", ""}},
        {"moving into an overlap",
         {0, 0, 0},
         {0, 10, 0},
         {0, 14, 0},
         {0, 14, 0},
         {8, 8},
         true,
         {"", "begin b", "stay b"}},
    };
    for (const WayCase& c : cases) {
        SCOPED_TRACE(c.what);
        World world;
        Object& a = shape(world, "a", c.aFrom, {8, 8});
        Object& b = shape(world, "b", c.bFrom, c.bSize, c.bStatic);
        auto& log = a.add<ContactLog>();
        auto& other = b.add<ContactLog>();
        std::vector<std::string> heard;
        size_t total = 0;
        for (int step = 0; step < 3; ++step) {
            // The first step sees the starting places, so the move falls within the second.
            if (step == 1) {
                a.transform().setPosition(c.aTo);
                b.transform().setPosition(c.bTo);
            }
            // Only a's log is emptied per step; b's keeps growing, so its final size can be
            // compared with the total.
            log.events.clear();
            world.runFrame(0.02);
            total += log.events.size();
            std::string events;
            for (const std::string& e : log.events)
                events += (events.empty() ? "" : ", ") + e;
            heard.push_back(events);
        }
        EXPECT_EQ(heard, c.steps);
        EXPECT_EQ(other.events.size(), total) << "both sides hear of every contact";
    }
}
