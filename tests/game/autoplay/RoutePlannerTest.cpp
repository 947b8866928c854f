// A planner that plans frame after frame finds the same ways as a fresh one, whatever
// changed since its last plan: it searches again only when it must, and marks an enemy that
// stands as one stood with the same marks only over the same walls. A search read only as
// far as bounded questions need answers them as a search read to its end, and lines passed
// over together hold nothing as cheap as asked.
#include "game/autoplay/RoutePlanner.h"

#include <gtest/gtest.h>

#include "game/autoplay/LaneCache.h"
#include "game/world/Cells.h"
#include "tests/game/autoplay/BotFixtures.h"

using game::Cell;
using game::RoutePlanner;
using testing_support::OpenField;
using testing_support::TankAt;
using testing_support::ViewWithMe;

namespace {

void ExpectSameWays(const RoutePlanner& kept, const RoutePlanner& fresh, const char* name) {
    for (int y = 0; y <= 26; ++y)
        for (int x = -1; x <= 25; ++x) {
            const Cell a{x, y};
            ASSERT_EQ(kept.danger(a), fresh.danger(a)) << name << " at " << x << "," << y;
            ASSERT_EQ(kept.cost(a), fresh.cost(a)) << name << " at " << x << "," << y;
            ASSERT_EQ(kept.firstStep(a), fresh.firstStep(a)) << name << " at " << x << "," << y;
            for (game::Direction d : {game::Up, game::Right, game::Down, game::Left})
                ASSERT_EQ(kept.cheapestFrom(a, d), fresh.cheapestFrom(a, d))
                    << name << " at " << x << "," << y << " along " << d;
        }
}

}  // namespace

TEST(RoutePlanner, PlanningFrameAfterFrameFindsTheWaysAFreshPlannerFinds) {
    game::Grid map = OpenField();
    for (int x = 6; x <= 9; ++x)
        map.set(12, x, 1);                 // a brick wall across the middle
    map.set(8, 20, 8), map.set(8, 21, 8);  // ice

    struct Frame {
        const char* name;
        game::BotFieldView view;
        RoutePlanner::Options options;
    };
    std::vector<Frame> frames;
    auto add = [&](const char* name, game::BotFieldView view, RoutePlanner::Options o = {}) {
        frames.push_back({name, std::move(view), o});
    };
    game::BotFieldView view = ViewWithMe(map, 4, 5);
    add("the field alone", view);
    add("the same again", view);
    view.enemies.push_back(TankAt(14, 16, game::Left));
    add("an enemy out", view);
    view.enemies[0].at.x -= 1;  // a unit on: the same dangers
    view.enemies[0].velocity = {-60, 0};
    add("the enemy a unit on", view);
    view.enemies[0].at.x -= 31;
    add("the enemy an anchor on", view);
    view.enemies.push_back(TankAt(3, 9, game::Right));
    add("a second enemy out", view);
    view.enemies[0].at.x += 32;  // where it stood is open again
    view.enemies[0].velocity = {};
    add("the first an anchor back", view);
    view.enemies[1].at.y += 16;  // half a cell up: its lanes across move a row, in part
    add("the second half a cell up", view);
    view.bullets.push_back({{300, 400}, game::Down, 480, true});
    add("its bullet in flight", view);
    RoutePlanner::Options release;
    release.releaseComing = true;
    add("a release coming", view, release);
    view.setParts(6, 12, 0), view.setParts(7, 12, 0);
    add("a way shot through the wall", view, release);
    view.myCell = {5, 5};
    view.me.at.x += 32;
    add("the tank a cell on", view, release);
    add("the release out", view);

    // As the bot plans, with the lanes kept from frame to frame; and with new lanes each time.
    for (const bool keepLanes : {true, false}) {
        RoutePlanner kept;
        game::LaneCache lanes;
        for (const Frame& f : frames) {
            if (keepLanes) {
                lanes.Look(f.view);
                kept.Plan(f.view, f.view.myCell, f.options, lanes);
            } else {
                kept.Plan(f.view, f.view.myCell, f.options);
            }
            const RoutePlanner fresh(f.view, f.view.myCell, f.options);
            ExpectSameWays(kept, fresh, f.name);
        }
    }
}

TEST(RoutePlanner, AnswersBoundedQuestionsAsASearchReadToItsEnd) {
    game::Grid open = OpenField();
    game::Grid walled = OpenField();
    for (int x = 0; x <= 25; ++x)
        walled.set(12, x, x == 17 ? 0 : game::cells::kSteel);  // across the field, one gap
    constexpr int kWater = game::cells::kWater;                // round a pocket
    for (int y = 14; y <= 17; ++y)
        walled.set(y, 3, kWater), walled.set(y, 8, kWater);
    for (int x = 3; x <= 8; ++x)
        walled.set(14, x, kWater), walled.set(17, x, kWater);

    struct Field {
        const char* name;
        game::BotFieldView view;
    };
    std::vector<Field> fields;
    fields.push_back({"open ground", ViewWithMe(open, 4, 5)});
    game::BotFieldView hunted = ViewWithMe(open, 10, 20);
    hunted.enemies.push_back(TankAt(14, 16, game::Left));
    hunted.enemies.push_back(TankAt(3, 9, game::Up));
    hunted.bullets.push_back({{300, 400}, game::Down, 480, true});
    fields.push_back({"enemies and a bullet", hunted});
    fields.push_back({"walls, water and a place out of reach", ViewWithMe(walled, 20, 3)});

    for (const Field& f : fields) {
        const RoutePlanner whole(f.view, f.view.myCell, {});
        // Asked of places, and of lines, row by row: the costs asked go up and down, and each
        // bound lies just below, at or just above what is asked, where a search read a
        // bucket too few would answer wrongly.
        const RoutePlanner places(f.view, f.view.myCell, {});
        const RoutePlanner lines(f.view, f.view.myCell, {});
        int n = 0;
        auto near = [&n](int cost) {
            return cost >= RoutePlanner::kUnreached ? cost : cost + n++ % 4 - 1;
        };
        for (int y = 0; y <= 26; ++y)
            for (int x = -1; x <= 25; ++x) {
                const Cell a{x, y};
                const int below = near(whole.cost(a)), cost = places.costBelow(a, below);
                if (whole.cost(a) < below)
                    ASSERT_EQ(cost, whole.cost(a)) << f.name << " at " << x << "," << y;
                else
                    ASSERT_GE(cost, below) << f.name << " at " << x << "," << y;
                for (game::Direction d : {game::Up, game::Right, game::Down, game::Left}) {
                    const int lineBelow = near(whole.cheapestFrom(a, d));
                    ASSERT_EQ(lines.cheaperAlong(a, d, lineBelow),
                              whole.cheapestFrom(a, d) < lineBelow)
                        << f.name << " at " << x << "," << y << " along " << d;
                    // Lines passed over with the ones beside them hold no place as cheap.
                    if (lines.mayBeCheaperAround(a, d, 1, lineBelow)) continue;
                    const bool vertical = d == game::Up || d == game::Down;
                    for (int across = -1; across <= 1; ++across) {
                        const Cell beside = vertical ? Cell{x + across, y} : Cell{x, y + across};
                        ASSERT_GE(whole.cheapestFrom(beside, d), lineBelow)
                            << f.name << " beside " << x << "," << y << " along " << d;
                    }
                }
            }
        ExpectSameWays(places, whole, f.name);
        ExpectSameWays(lines, whole, f.name);
    }
}
