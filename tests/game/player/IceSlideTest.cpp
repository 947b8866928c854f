/*
 * Checks how a tank that sets off on ice is carried along by whole cells while the stick has no
 * say. Some tests set up ice and push the stick for one frame, so that the controller starts the
 * slide itself. Others fix the direction and the number of cells first, which gives an exact
 * distance to compare. Final distances are read after the world has run for longer than the slide
 * takes, at a quarter of a second a cell.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Object.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using testing_support::PlayField;

namespace {

struct Ice : PlayField {
    engine::Object& tank = addTank({256, 320, 30});  // anchor column 8, row 10
    // Must stay below tank, since members initialise in the order they are declared.
    game::PlayerController& controller = *tank.get<game::PlayerController>();
    float x() const { return tank.transform().position().x; }
    float y() const { return tank.transform().position().y; }

    // A slide of `cells` in `direction`, started as a move onto ice starts it.
    void slide(const char* direction, int cells) {
        // Direction and cell count have to be in place before CheckMovement starts, as it takes
        // the slide from them.
        controller.direction = direction;
        controller.randomEscalator = cells;
        shared().permissionActions = false;
        controller.start(controller.CheckMovement());
    }
};

}  // namespace

TEST(IceSlide, AMoveStartingOnIceSlidesOneToSixCellsWithoutTheStick) {
    Ice s;
    s.paint(0, 0, 8, 26, 26);  // all ice
    s.hold(1, 0);
    s.frames(1);
    EXPECT_FALSE(shared().permissionActions);
    EXPECT_TRUE(s.controller.escalator);
    s.hold(0, 1);  // not read while sliding
    s.seconds(0.1);
    s.hold(0, 0);
    // Six cells at four a second take 1.5 s, so even the longest slide is over by now.
    s.seconds(2);
    EXPECT_FLOAT_EQ(s.y(), 320);
    float cells = (s.x() - 256) / 32;
    EXPECT_EQ(cells, std::floor(cells)) << "the slide ends on a column";
    EXPECT_GE(cells, 1);
    EXPECT_LE(cells, 6);
}

TEST(IceSlide, OnlyIceUnderTheUpperLeftCellStartsASlide) {
    Ice s;
    // The tank covers rows 9 and 10 of columns 8 and 9. These two calls put ice under three of its
    // cells and leave out row 10, column 8.
    s.paint(10, 9, 8);
    s.paint(9, 8, 8, 1, 2);
    s.hold(1, 0);
    s.frames(1);
    EXPECT_TRUE(shared().permissionActions);
    EXPECT_FALSE(s.controller.escalator);
}

TEST(IceSlide, IceIsReadFromTheLevelAsLoaded) {
    Ice s;
    shared().mapFPlayer.set(10, 8, 8);  // the grid in play shows the tank there, not ice
    s.hold(1, 0);
    s.frames(1);
    EXPECT_TRUE(s.controller.escalator);
}

TEST(IceSlide, ABlockedCellEndsTheSlideEarlyAndGivesTheStickBack) {
    Ice s;
    s.paint(9, 12, 1, 2, 1);  // the third cell ahead
    s.slide("right", 6);
    // Long enough for all six cells, so the stop after two is due to the wall: the tank then
    // covers columns 10 and 11, with column 12 blocked.
    s.seconds(1.5);
    EXPECT_FLOAT_EQ(s.x(), 256 + 64);
    EXPECT_EQ(s.controller.randomEscalator, 0);
    EXPECT_FALSE(s.controller.escalator);
    EXPECT_TRUE(shared().permissionActions);
}

TEST(IceSlide, TheSlideMovesFourCellsASecondAndGoesPastTheIce) {
    Ice s;
    s.paint(9, 8, 8, 2, 2);  // ice only under the start
    s.slide("up", 3);
    s.seconds(0.25);
    // A quarter of a second is one cell, 32 units. The tolerance is just over one frame's step,
    // 128 / 60 = 2.13.
    EXPECT_NEAR(s.y(), 320 + 32, 2.2);
    s.seconds(1.5);
    EXPECT_FLOAT_EQ(s.y(), 320 + 96);
    EXPECT_FLOAT_EQ(s.tank.transform().position().z, 30);
}

TEST(IceSlide, SlidesAreRefusedNextToTheEdges) {
    struct Case {
        const char* direction;
        engine::Vec3 at;
        bool slides;
    };
    const Case cases[] = {
        {"up", {256, 320, 30}, true},    {"up", {768, 320, 30}, false},     // column 24
        {"down", {256, 320, 30}, true},  {"down", {768, 320, 30}, false},   // column 24
        {"down", {256, 64, 30}, false},                                     // row 2
        {"right", {256, 320, 30}, true}, {"right", {736, 320, 30}, false},  // column 23
        {"right", {256, 32, 30}, false},                                    // row 1
        {"left", {256, 320, 30}, true},  {"left", {256, 32, 30}, false},    // row 1
        {"left", {0, 320, 30}, false},                                      // column 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.direction << " from " << c.at.x << ", " << c.at.y);
        PlayField field;
        engine::Object& tank = field.addTank(c.at);
        auto& controller = *tank.get<game::PlayerController>();
        controller.direction = c.direction;
        controller.randomEscalator = 1;
        controller.start(controller.CheckMovement());
        // Twice the time one cell needs, so a tank still at its start was refused rather than
        // late.
        field.seconds(0.5);
        engine::Vec3 p = tank.transform().position();
        EXPECT_EQ(p.x != c.at.x || p.y != c.at.y, c.slides);
    }
}

TEST(IceSlide, TheGunStillFiresDuringASlide) {
    Ice s;
    s.slide("left", 2);
    // Two cells take half a second, so the slide is still running when the shot is asked for, with
    // permissionActions cleared by slide().
    s.frames(1);
    shared().OnPlayerInput.raise("Fire1");
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
}
