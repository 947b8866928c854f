/*
 * Checks rotations, vector steps, nested transforms and the random generator against values worked
 * out by hand. Vectors are compared within a small tolerance, because turns go through
 * floating-point trigonometry. The transform test builds on itself: its expected positions depend
 * on the moves, turns and scales made before them.
 */
#include <gtest/gtest.h>

#include "engine/base/Math.h"
#include "engine/base/Random.h"
#include "engine/world/World.h"

using namespace engine;

namespace {
void expectNear(Vec3 a, Vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}
}  // namespace

TEST(Rotations, EulerAnglesTurnAboutZThenXThenY) {
    // (0, 180, z) mirrors and turns a picture: its up axis points the way z says.
    expectNear(Quat::euler(0, 180, 0).rotate({0, 1, 0}), {0, 1, 0});
    // The turn about z takes up (0, 1, 0) to (-1, 0, 0); the half turn about y then flips x,
    // giving (1, 0, 0).
    expectNear(Quat::euler(0, 180, 90).rotate({0, 1, 0}), {1, 0, 0});
    expectNear(Quat::euler(0, 180, 180).rotate({0, 1, 0}), {0, -1, 0});
    expectNear(Quat::euler(0, 180, 270).rotate({0, 1, 0}), {-1, 0, 0});
    expectNear(Quat::euler(0, 180, 0).rotate({1, 0, 0}), {-1, 0, 0});  // mirrored
    // A bullet at (0, 0, 180) flies along its -y axis, which then points up.
    expectNear(Quat::euler(0, 0, 180).rotate({0, -1, 0}), {0, 1, 0});
    // z first, then x: a turn of 90 about z then 90 about x.
    expectNear(Quat::euler(90, 0, 90).rotate({1, 0, 0}), {0, 0, 1});
}

TEST(Rotations, EulerAnglesRoundTripAndCompareApproximately) {
    for (Vec3 e : {Vec3{0, 180, 90}, Vec3{10, 20, 30}, Vec3{0, 0, 270}, Vec3{45, 300, 5}}) {
        Quat q = Quat::euler(e);
        // Compares the rotations and not the angles, since different angle triples can describe
        // one turn.
        EXPECT_TRUE(approxEqual(Quat::euler(q.eulerAngles()), q));
    }
    // Half angles of 180 and 0 degrees give quaternions of opposite sign for the same turn, and
    // these must count as equal.
    EXPECT_TRUE(approxEqual(Quat::euler(0, 180, 360), Quat::euler(0, 180, 0)));
    EXPECT_FALSE(approxEqual(Quat::euler(0, 180, 90), Quat::euler(0, 180, 270)));
    EXPECT_FALSE(approxEqual(Quat::euler(0, 180, 0), Quat::euler(0, 180, 1)));
}

TEST(Vectors, MoveTowardsNeverOvershoots) {
    expectNear(moveTowards({0, 0, 30}, {32, 0, 30}, 10), {10, 0, 30});
    // The target is 2 away and the step is 10, so the move stops on the target.
    expectNear(moveTowards({30, 0, 30}, {32, 0, 30}, 10), {32, 0, 30});
    expectNear(lerp(Vec3{0, 0, 0}, Vec3{10, 20, 0}, 0.5f), {5, 10, 0});
    // A factor above 1 is held at 1.
    expectNear(lerp(Vec3{0, 0, 0}, Vec3{10, 20, 0}, 2.f), {10, 20, 0});
}

TEST(Transforms, ChildrenFollowTheirParentsTurnAndScale) {
    World world;
    Object& parent = world.create("tank");
    Object& child = world.create("gun", &parent);
    child.transform().setLocalPosition({0, 10, 0});
    parent.transform().setPosition({100, 100, 30});
    parent.transform().setEulerAngles({0, 0, 90});
    // The quarter turn takes the offset (0, 10, 0) to (-10, 0, 0), hence x = 100 - 10.
    expectNear(child.transform().position(), {90, 100, 30});
    parent.transform().setLocalScale({2, 2, 1});
    // The parent's scale doubles the offset to 20, hence x = 80.
    expectNear(child.transform().position(), {80, 100, 30});
    child.transform().translate({0, 5, 0});  // along its own up axis, which points left
    // The step of 5 is not scaled by the parent: 80 - 5 = 75.
    expectNear(child.transform().position(), {75, 100, 30});
    child.transform().rotate({0, 0, 90});
    expectNear(child.transform().eulerAngles(), {0, 0, 180});
}

TEST(RandomGenerator, RangesKeepTheirBoundsAndSeedsReplay) {
    Random a(42), b(42);
    bool sawLow = false, sawHigh = false;
    for (int i = 0; i < 2000; ++i) {
        // The whole-number range leaves out its upper bound, so 5 is the highest value; the float
        // range below may reach its own.
        int v = a.range(0, 6);
        ASSERT_GE(v, 0);
        ASSERT_LT(v, 6);
        EXPECT_EQ(v, b.range(0, 6));
        float f = a.range(0.f, 2.5f);
        ASSERT_GE(f, 0.f);
        ASSERT_LE(f, 2.5f);
        // Draws from b as well, so both generators stay in step for the next comparison.
        b.range(0.f, 2.5f);
        sawLow |= v == 0;
        sawHigh |= v == 5;
    }
    EXPECT_TRUE(sawLow && sawHigh);
    // An empty range gives its lower bound.
    EXPECT_EQ(a.range(3, 3), 3);
}
