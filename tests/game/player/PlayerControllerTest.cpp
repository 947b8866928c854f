#include "game/player/PlayerController.h"

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <random>
#include <vector>

#include "engine/object/Object.h"
#include "game/display/SpriteSheet.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using testing_support::PlayField;

namespace {

constexpr float kStep = 128.f / 60.f;  // one frame of movement at 4 cells a second

struct Steer : PlayField {
    engine::Object& tank = addTank({256, 320, 30});  // anchor column 8, row 10
    game::PlayerController& controller = *tank.get<game::PlayerController>();
    engine::Vec3 position() const { return tank.transform().position(); }
    float facing() const { return controller.playerSprite->transform().localEulerAngles().z; }
};

}  // namespace

TEST(PlayerSteering, TheStickPicksOneOfFourDirectionsOrNone) {
    struct Case {
        float h, v;
        float dx, dy;  // movement in steps
        float facing;  // -1: the tank keeps facing up
    };
    const Case cases[] = {
        {0, 1, 0, 1, 0},         {0, -1, 0, -1, 180},     {1, 0, 1, 0, 90},
        {-1, 0, -1, 0, 270},     {0.3f, 0.5f, 0, 1, 0},   {0.21f, 0, 1, 0, 90},
        {0, 0.2f, 0, 0, -1},     {0, -0.2f, 0, 0, -1},    {0.5f, 0.5f, 0, 0, -1},
        {-0.5f, 0.5f, 0, 0, -1}, {0.6f, -0.6f, 0, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "h " << c.h << ", v " << c.v);
        Steer s;
        engine::Vec3 before = s.position();
        s.hold(c.h, c.v);
        s.frames(1);
        EXPECT_NEAR(s.position().x - before.x, c.dx * kStep, 1e-3);
        EXPECT_NEAR(s.position().y - before.y, c.dy * kStep, 1e-3);
        EXPECT_NEAR(s.facing(), c.facing < 0 ? 0 : c.facing, 1e-3);
    }
}

TEST(PlayerSteering, CellCodesThatBlockTheTankAhead) {
    struct Case {
        int code;
        bool blocks;
    };
    const Case cases[] = {{0, false}, {1, true}, {2, true},  {3, true}, {4, false},  {5, true},
                          {6, false}, {7, true}, {8, false}, {9, true}, {10, false}, {11, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "code " << c.code);
        Steer s;
        s.paint(11, 8, c.code, 1, 2);  // the row just above the footprint
        s.frames(1);                   // the passability map sees it from the next frame
        s.hold(0, 1);
        s.frames(5);
        EXPECT_EQ(s.position().y > 320.f, !c.blocks);
        EXPECT_NEAR(s.facing(), 0, 1e-3);
    }
}

TEST(PlayerSteering, OneBlockedCellOfTheTwoAheadIsEnough) {
    Steer s;
    s.paint(9, 10, 1);  // the lower of the two cells to the right
    s.frames(1);
    s.hold(1, 0);
    s.frames(5);
    EXPECT_FLOAT_EQ(s.position().x, 256);
    EXPECT_NEAR(s.facing(), 90, 1e-3);
}

TEST(PlayerSteering, ABlockedTankStillGoesOnToItsAlignedColumn) {
    Steer s;
    s.tank.transform().setPosition({250, 320, 30});  // 26 units into column 7: the index is 8
    s.paint(9, 10, 1, 2, 1);
    s.hold(1, 0);
    s.frames(10);
    // The last step may carry it a little past the column; then it only turns.
    EXPECT_GE(s.position().x, 256.f);
    EXPECT_LT(s.position().x, 256.f + kStep);
    float stopped = s.position().x;
    s.frames(5);
    EXPECT_FLOAT_EQ(s.position().x, stopped);
    // The next vertical move snaps it back onto the column.
    s.hold(0, 1);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.position().x, 256);
}

TEST(PlayerSteering, TheFieldsEdgesStopTheTank) {
    struct Case {
        engine::Vec3 at;
        float h, v;
    };
    const Case cases[] = {{{256, 800, 30}, 0, 1},
                          {{256, 32, 30}, 0, -1},
                          {{0, 320, 30}, -1, 0},
                          {{768, 320, 30}, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        PlayField field;
        engine::Object& tank = field.addTank(c.at);
        field.hold(c.h, c.v);
        field.frames(5);
        EXPECT_FLOAT_EQ(tank.transform().position().x, c.at.x);
        EXPECT_FLOAT_EQ(tank.transform().position().y, c.at.y);
    }
}

TEST(PlayerSteering, TheCellIndexMovesOnlyPastSeventeenUnits) {
    struct Case {
        engine::Vec3 at;
        int x, y;
    };
    const Case cases[] = {
        {{256 + 17, 320, 30}, 8, 10},    {{256 + 17.5f, 320, 30}, 9, 10},  // growing x
        {{256, 320 + 17, 30}, 8, 10},    {{256, 320 + 17.5f, 30}, 8, 11},  // growing y
        {{256, 320 - 16.5f, 30}, 8, 10}, {{256, 320 - 17.5f, 30}, 8, 9},   // into the row below
        {{256 - 16.5f, 320, 30}, 8, 10}, {{256 - 17.5f, 320, 30}, 7, 10},  // into the column left
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.at.x << ", " << c.at.y);
        Steer s;
        s.tank.transform().setPosition(c.at);
        s.frames(1);
        EXPECT_EQ(shared().playerX, c.x);
        EXPECT_EQ(shared().playerY, c.y);
    }
}

TEST(PlayerSteering, TheFootprintAndThePassabilityMapFollowTheTank) {
    Steer s;
    s.paint(3, 3, 7);             // water
    s.paint(20, 20, 6);           // trees
    shared().map.set(5, 5, 4);    // a stale mark away from the tank's row and column
    shared().map.set(10, 20, 4);  // a stale mark in the tank's row stays
    s.frames(1);
    for (auto [row, column] : {std::pair{10, 8}, {10, 9}, {9, 8}, {9, 9}}) {
        EXPECT_EQ(shared().map.at(row, column), 4);
        EXPECT_EQ(shared().weightMapPlayer.at(row, column), -1);  // the tank's own cells are free
    }
    EXPECT_EQ(shared().map.at(5, 5), 0);
    EXPECT_EQ(shared().map.at(10, 20), 4);
    EXPECT_EQ(shared().weightMapPlayer.at(3, 3), -2);
    EXPECT_EQ(shared().weightMapPlayer.at(20, 20), -1);

    s.hold(1, 0);
    s.frames(9);  // 19.2 units into column 8: the index is 9
    EXPECT_EQ(shared().playerX, 9);
    EXPECT_EQ(shared().map.at(10, 8), 0);
    EXPECT_EQ(shared().map.at(10, 10), 4);
}

namespace {

// The grid and the passability map after each frame of a drive over a field whose cells
// change between frames (walls, water, enemies' codes, stale marks of the player's code),
// with a respawn half way that leaves the old footprint behind, and now and then a code
// written into the tank's own cells (most often while it stands still). With `readWhole`
// the grid is assigned anew before each frame, so that the tank reads it whole every time.
std::vector<std::vector<std::vector<int>>> Drive(bool readWhole) {
    Steer s;
    std::mt19937 random(11);
    const int codes[] = {0, 1, 2, 4, 6, 7, 8, 11};
    const float sticks[][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}, {0, 0}};
    std::vector<std::vector<std::vector<int>>> frames;
    for (int frame = 0; frame < 300; ++frame) {
        for (int k = 0; k < 3; ++k)
            shared().map.set(static_cast<int>(random() % 26), static_cast<int>(random() % 26),
                             codes[random() % std::size(codes)]);
        if (frame == 150) {  // as the respawn does
            s.tank.transform().setPosition({256, 32, 30});
            shared().playerX = 8;
            shared().playerY = 1;
            for (int row : {0, 1})
                for (int column : {8, 9})
                    shared().map.set(row, column, 4);
        }
        if (frame % 7 == 3) {
            const int row = shared().playerY - static_cast<int>(random() % 2);
            const int column = shared().playerX + static_cast<int>(random() % 2);
            shared().map.set(row, column, codes[random() % std::size(codes)]);
        }
        const float* stick = sticks[frame / 25 % std::size(sticks)];
        s.hold(stick[0], stick[1]);
        if (readWhole) shared().map = game::Grid(shared().map);
        s.frames(1);
        frames.push_back(shared().map.toRows());
        frames.push_back(shared().weightMapPlayer.toRows());
    }
    return frames;
}

}  // namespace

TEST(PlayerSteering, ThePassabilityMapKeptUpToDateIsTheGridReadWhole) {
    const auto followed = Drive(false), read = Drive(true);
    ASSERT_EQ(followed.size(), read.size());
    for (size_t i = 0; i < followed.size(); ++i) {
        SCOPED_TRACE(testing::Message()
                     << "frame " << i / 2 << (i % 2 ? ": passability" : ": grid"));
        ASSERT_EQ(followed[i], read[i]);
    }
}

TEST(PlayerSteering, TurningSnapsTheOtherAxisOntoTheGrid) {
    Steer s;
    s.tank.transform().setPosition({262, 320, 30});
    s.hold(0, 1);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.position().x, 256);
    EXPECT_NEAR(s.position().y, 320 + kStep, 1e-3);

    s.hold(1, 0);
    s.frames(1);
    EXPECT_FLOAT_EQ(s.position().y, 320);
    EXPECT_NEAR(s.position().x, 256 + kStep, 1e-3);
}

TEST(PlayerSteering, InColumnZeroOnlyATakenVerticalStepSnaps) {
    PlayField field;
    engine::Object& tank = field.addTank({10, 800, 30});  // column 0, top row: up is blocked
    field.hold(0, 1);
    field.frames(1);
    EXPECT_FLOAT_EQ(tank.transform().position().x, 10);
    field.hold(0, -1);
    field.frames(1);
    EXPECT_FLOAT_EQ(tank.transform().position().x, 0);
}

TEST(PlayerSteering, ReleasingTheStickStopsTheTracks) {
    Steer s;
    s.hold(0, 1);
    s.frames(2);
    EXPECT_TRUE(s.controller.visual1->enabled());
    EXPECT_TRUE(s.controller.playing);
    s.hold(0.1f, 0.1f);  // picks no direction: nothing changes
    s.frames(1);
    EXPECT_TRUE(s.controller.visual1->enabled());
    s.hold(0, 0);
    s.frames(1);
    EXPECT_FALSE(s.controller.visual1->enabled());
    EXPECT_FALSE(s.controller.playing);
}

TEST(PlayerSteering, ThePauseFreezesTheBookkeeping) {
    Steer s;
    s.frames(1);
    s.world.time().setTimeScale(0);
    shared().map.set(10, 8, 0);
    s.hold(1, 0);
    s.frames(10);
    EXPECT_FLOAT_EQ(s.position().x, 256);
    EXPECT_EQ(shared().map.at(10, 8), 0);  // not written back while paused
    s.world.time().setTimeScale(1);
    s.frames(1);
    EXPECT_EQ(shared().map.at(10, 8), 4);
}

TEST(PlayerSteering, FireRequestsAreRelayedOnlyWhileThePlayerMayAct) {
    Steer s;
    auto fired = [&] { return shared().BulletsFromPlayer; };
    s.controller.PlayerInputReaction("fire1");
    s.controller.PlayerInputReaction("Jump");
    EXPECT_EQ(fired(), 0);
    shared().permissionActions = false;
    s.controller.PlayerInputReaction("Fire1");
    EXPECT_EQ(fired(), 0);
    shared().permissionActions = true;
    shared().OnPlayerInput.raise("Fire2");  // the relay listens to the input event
    EXPECT_EQ(fired(), 1);
}

TEST(PlayerSteering, AnUpgradeShowsTheNewImageWithThePreviousFacing) {
    Steer s;
    s.hold(1, 0);
    s.frames(1);
    shared().playerTankLevel = 2;
    s.controller.renewPlayerSprite();
    EXPECT_EQ(s.controller.playerSprite, s.tank.child(1));
    EXPECT_FALSE(s.tank.child(0)->activeSelf());
    EXPECT_TRUE(s.tank.child(1)->activeSelf());
    EXPECT_NEAR(s.facing(), 90, 1e-3);

    shared().playerTankLevel = 9;  // out of range: back to the first image
    s.controller.renewPlayerSprite();
    EXPECT_EQ(s.controller.playerSprite, s.tank.child(0));
    EXPECT_FALSE(s.tank.child(1)->activeSelf());
}
