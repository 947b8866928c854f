/*
 * Checks that a points label destroys itself after one second of game time: three seconds with the
 * time scale at 0 do not count towards it, and the 0.9 s and 0.15 s that follow straddle the
 * limit.
 */
#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "game/flow/ScoreDestroy.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;

TEST(ScoreDestroy, APointsLabelIsGoneASecondAfterItAppearedButStaysWhilePaused) {
    World world;
    // A Ref tests false once its object is destroyed, so it can still be asked after the label is
    // gone.
    Ref<Object> label = world.create("Score(Clone)").ref();
    label->add<game::ScoreDestroy>();
    world.runFrame(1.0 / 60);
    world.time().setTimeScale(0);
    testing_support::runFor(world, 3.0);
    EXPECT_TRUE(label);
    world.time().setTimeScale(1);
    testing_support::runFor(world, 0.9);
    EXPECT_TRUE(label);
    testing_support::runFor(world, 0.15);
    EXPECT_FALSE(label);
}
