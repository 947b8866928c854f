/*
 * Checks that a sprite sheet shows the tile the world's clock calls for, through the texture
 * offset and scale it sets on the renderer of the same object. A test builds a small world with
 * one sheet, runs it forward to given times and reads the offset back. The clock is never turned
 * back, so the times within a test have to rise.
 */
#include "game/display/SpriteSheet.h"

#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using testing_support::runFor;

namespace {

struct Sheet {
    engine::World world;
    engine::Object& o = world.create("tracks");
    // Members are built in this order, so the renderer is there before the sheet, which switches
    // itself off without one.
    engine::SpriteRenderer& renderer = o.add<engine::SpriteRenderer>();
    game::SpriteSheet* sheet = nullptr;

    Sheet(int across, int down, int fps) : sheet(&o.add<game::SpriteSheet>(across, down, fps)) {}
    // Runs up to `t` seconds after the start, in frames of a hundredth of a second.
    void at(double t) {
        // The tolerance keeps rounding in the summed hundredths from costing an extra frame.
        while (world.time().timeSinceSceneLoad() < t - 1e-9)
            world.runFrame(0.01);
    }
    engine::Vec2 offset() const { return renderer.textureOffset; }
};

}  // namespace

TEST(SpriteSheetSteps, TilesRunLeftToRightThenTopToBottom) {
    Sheet s(4, 2, 10);
    // At 10 tiles a second, 0.45 s is tile 4: column 0 of the lower row. Offsets count from the
    // bottom, so the upper row has y 0.5.
    const std::pair<double, engine::Vec2> tiles[] = {
        {0.01, {0, 0.5f}}, {0.15, {0.25f, 0.5f}}, {0.35, {0.75f, 0.5f}},  // row 0: tiles 0-3
        {0.45, {0, 0}},    {0.75, {0.75f, 0}},                            // row 1: tiles 4-7
        {0.85, {0, 0.5f}},                                                // round again
    };
    for (auto [t, expected] : tiles) {
        s.at(t);
        EXPECT_FLOAT_EQ(s.offset().x, expected.x) << "at " << t;
        EXPECT_FLOAT_EQ(s.offset().y, expected.y) << "at " << t;
    }
    EXPECT_FLOAT_EQ(s.renderer.textureScale->x, 0.25f);
    EXPECT_FLOAT_EQ(s.renderer.textureScale->y, 0.5f);
}

TEST(SpriteSheetSteps, TwoTilesAlternateEveryTenthAndStandStillInThePause) {
    Sheet s(2, 1, 10);
    s.at(0.05);
    EXPECT_FLOAT_EQ(s.offset().x, 0);
    s.at(0.15);
    EXPECT_FLOAT_EQ(s.offset().x, 0.5f);
    s.world.time().setTimeScale(0);
    // At full speed this would reach 0.65 s, tile 6, with offset 0, so an unchanged 0.5 shows the
    // halt.
    runFor(s.world, 0.5);
    EXPECT_FLOAT_EQ(s.offset().x, 0.5f);
    s.world.time().setTimeScale(1);
    s.at(0.25);
    EXPECT_FLOAT_EQ(s.offset().x, 0);
}

TEST(SpriteSheetSteps, AReenabledSheetFollowsTheClock) {
    Sheet s(2, 1, 10);
    s.at(0.05);
    s.sheet->setEnabled(false);
    s.at(0.35);
    EXPECT_FLOAT_EQ(s.offset().x, 0) << "a disabled sheet does not step";
    s.sheet->setEnabled(true);
    s.at(0.36);
    EXPECT_FLOAT_EQ(s.offset().x, 0.5f) << "tile 3 of the clock, not tile 0";
}

TEST(SpriteSheetSteps, ASheetWithoutARendererSwitchesItselfOff) {
    engine::World world;
    auto& sheet = world.create("bare").add<game::SpriteSheet>(2, 1, 10);
    world.runFrame(0.1);
    EXPECT_FALSE(sheet.enabled());
}
