// The lanes looked up from frame to frame are those a fresh trace finds, also once the
// walls have changed under them.
#include "game/autoplay/LaneCache.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "tests/game/autoplay/BotFixtures.h"

using game::Direction;
using testing_support::OpenField;
using testing_support::TankAt;

TEST(LaneCache, LooksUpWhatAFreshTraceFindsWhileTheWallsStandAndAfterTheyFall) {
    game::Grid map = OpenField();
    map.set(10, 12, 1), map.set(10, 13, 1);  // bricks across the line down to the base
    map.set(14, 5, 2);                       // steel across the line to the left
    const game::BotFieldView whole(map);
    game::BotFieldView shot = whole;  // the bricks' upper halves shot away
    shot.setParts(12, 10, 0x3);
    shot.setParts(13, 10, 0x3);
    game::BotFieldView opened = whole;  // the bricks gone
    opened.setParts(12, 10, 0);
    opened.setParts(13, 10, 0);
    game::BotFieldView steelGone = whole;
    steelGone.setParts(5, 14, 0);
    game::Grid steel = map;
    steel.set(10, 12, 2), steel.set(10, 13, 2);  // the bricks turned to steel
    const game::BotFieldView turned(steel);

    const game::TankSight shooter = TankAt(12, 20);
    struct Start {
        engine::Vec2 at;
        Direction d;
    };
    const Start starts[] = {
        {game::MuzzleOf(shooter, game::Down, 32), game::Down},
        {game::MuzzleOf(shooter, game::Left, 32), game::Left},
        {game::MuzzleOf(TankAt(12, 14), game::Left, 30), game::Left},
    };
    game::LaneCache lanes;
    // Frame after frame, the walls as they stood then, some frames alike.
    for (const game::BotFieldView* view : std::initializer_list<const game::BotFieldView*>{
             &whole, &whole, &shot, &opened, &opened, &whole, &steelGone, &turned}) {
        lanes.Look(*view);
        for (const Start& s : starts) {
            const game::ShotEnd end = game::TraceShot(*view, s.at, s.d);
            const game::ShotEnd seen = lanes.Trace(*view, s.at, s.d);
            EXPECT_EQ(seen.what, end.what);
            EXPECT_EQ(seen.distance, end.distance);
            const game::LaneOpening fresh = game::OpenLane(*view, s.at, s.d, 4);
            const game::LaneOpening& kept = lanes.Open(*view, s.at, s.d, 4);
            EXPECT_EQ(kept.shots, fresh.shots);
            EXPECT_EQ(kept.stop, fresh.stop);
            EXPECT_EQ(kept.shotsToStop, fresh.shotsToStop);
        }
    }
}
