// Where a bullet goes: it stops at the first wall part, tank, base or border in its way,
// and a brick stops it only where a part of it still stands in the bullet's strip.
#include "game/autoplay/ShotTrace.h"

#include <gtest/gtest.h>

#include "tests/game/autoplay/BotFixtures.h"

using game::Cell;
using game::ShotEnd;
using testing_support::OpenField;
using testing_support::TankAt;

namespace {

// A bullet fired down from a tank anchored at column 12, row 20: its strip is the line
// between columns 12 and 13, down to the base walls at row 2.
ShotEnd ShotDown(const game::BotFieldView& view, const std::vector<game::TankSight>& tanks = {}) {
    const game::TankSight shooter = TankAt(12, 20);
    return game::TraceShot(view, game::MuzzleOf(shooter, game::Down, 32), game::Down, tanks);
}

}  // namespace

TEST(ShotTrace, StopsAtTheFirstPartInItsStrip) {
    struct Case {
        const char* name;
        Cell cell;
        int code;
        int parts;  // the parts left standing (bit k: part k, k % 2 the right half)
        ShotEnd::What stop;
    };
    const Case cases[] = {
        {"an open line ends at the base walls", {0, 24}, 0, 0, ShotEnd::BaseWall},
        {"a whole brick", {12, 10}, 1, 0xF, ShotEnd::Brick},
        {"only the left half of a brick left", {12, 10}, 1, 0x5, ShotEnd::BaseWall},
        {"only the right half of a brick left", {12, 10}, 1, 0xA, ShotEnd::Brick},
        {"a brick on the far side of the next column", {13, 10}, 1, 0xA, ShotEnd::BaseWall},
        {"steel", {13, 10}, 2, 0xF, ShotEnd::Steel},
        {"water lets bullets over", {12, 10}, 7, 0, ShotEnd::BaseWall},
    };
    for (const Case& c : cases) {
        game::Grid map = OpenField();
        map.set(c.cell.y, c.cell.x, c.code);
        game::BotFieldView view(map);
        if (c.code == 1 || c.code == 2) view.setParts(c.cell.x, c.cell.y, c.parts);
        const ShotEnd end = ShotDown(view);
        EXPECT_EQ(end.what, c.stop) << c.name;
        if (c.stop == ShotEnd::Brick || c.stop == ShotEnd::Steel) {
            EXPECT_EQ(end.cell, c.cell) << c.name;
        }
    }
}

TEST(ShotTrace, HitsTanksWhereTheyWillBeButPassesShieldedOnes) {
    struct Case {
        const char* name;
        float x, y;  // the tank's corner
        float vx;    // its speed across the line
        bool shielded;
        bool hit;
    };
    const Case cases[] = {
        {"standing in the line", 384, 320, 0, false, true},
        {"just released, shielded", 384, 320, 0, true, false},
        {"beside the line", 448, 320, 0, false, false},
        {"driving into the line", 460, 320, -128, false, true},
        {"driving into it from the other side", 308, 320, 128, false, true},
        {"driving into it too late", 560, 320, -128, false, false},
        {"driving out of it", 400, 320, 128, false, false},
    };
    const game::BotFieldView view(OpenField());
    for (const Case& c : cases) {
        game::TankSight tank = TankAt(0, 0);
        tank.at = {c.x, c.y};
        tank.velocity = {c.vx, 0};
        tank.shielded = c.shielded;
        EXPECT_EQ(ShotDown(view, {tank}).what == ShotEnd::Tank, c.hit) << c.name;
    }
}

TEST(ShotTrace, OpeningALaneTakesTwoShotsPerBrickAndEndsAtSteel) {
    game::Grid map = OpenField();
    map.set(10, 12, 1), map.set(10, 13, 1);  // a row of bricks across the strip
    map.set(6, 12, 2);                       // steel further down
    const game::BotFieldView view(map);
    const game::TankSight shooter = TankAt(12, 20);
    const game::LaneOpening lane =
        game::OpenLane(view, game::MuzzleOf(shooter, game::Down, 32), game::Down, 6);
    // The tank's front is at row 19; the bricks are 8 cells on, the steel 12.
    EXPECT_EQ(lane.shots[5], 0);
    EXPECT_EQ(lane.shots[10], 2);  // one row of parts a shot, two rows a cell
    EXPECT_EQ(lane.shots[13], -1);
    EXPECT_EQ(lane.stop, ShotEnd::Steel);
    EXPECT_EQ(lane.shotsToStop, 2);
}
