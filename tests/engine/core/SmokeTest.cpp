/*
 * Runs one frame of a new world and checks that it was counted.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"

TEST(WorldSmoke, RunsAFrame) {
    engine::World world;
    world.runFrame(1.0 / 60);
    EXPECT_EQ(world.time().frameCount(), 1u);
}
