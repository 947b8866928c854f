// The built-in player's foresight of its own tank must move exactly as the tank's
// controller moves it: turns that snap the other axis, walls that stop it, the cell it is
// counted in.
#include "game/autoplay/TankMotion.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/game/autoplay/BotFixtures.h"
#include "tests/support/PlayField.h"

using game::Direction;

TEST(TankMotion, FollowsTheTanksControllerFrameByFrame) {
    testing_support::PlayField field;
    field.paint(6, 8, 1, 1, 2);   // bricks that stop the way up
    field.paint(1, 14, 2, 2, 1);  // steel that stops the way right
    engine::Object& tank = field.addTank();
    game::TankMotion foresight(tank.transform().position().xy(),
                               {game::shared().playerX, game::shared().playerY});
    const std::vector<std::pair<Direction, int>> moves = {
        {game::Up, 70},  {game::Right, 9},  {game::Up, 3}, {game::Down, 40}, {game::None, 5},
        {game::Left, 7}, {game::Right, 90}, {game::Up, 5}, {game::Left, 12}, {game::Down, 30},
    };
    int frame = 0;
    for (auto [d, frames] : moves)
        for (int i = 0; i < frames; ++i, ++frame) {
            const game::BotFieldView view(game::shared().map);
            foresight.Step(view, d);
            field.hold(static_cast<float>(d == Direction::None ? 0 : game::kDx[d]),
                       static_cast<float>(d == Direction::None ? 0 : game::kDy[d]));
            field.frames(1);
            const engine::Vec3 p = tank.transform().position();
            ASSERT_FLOAT_EQ(foresight.at().x, p.x) << "frame " << frame;
            ASSERT_FLOAT_EQ(foresight.at().y, p.y) << "frame " << frame;
            ASSERT_EQ(foresight.cell().x, game::shared().playerX) << "frame " << frame;
            ASSERT_EQ(foresight.cell().y, game::shared().playerY) << "frame " << frame;
        }
}

TEST(TankMotion, TellsWhenABulletWouldHitTheTankHeldOneWay) {
    game::BotFieldView view = testing_support::ViewWithMe(testing_support::OpenField(), 4, 5);
    game::BulletSight bullet;
    bullet.at = {134, 300};  // over the tank's left edge, 4 cells up, flying down
    bullet.heading = game::Down;
    view.bullets.push_back(bullet);
    EXPECT_GT(game::TankMotion::FirstHit(view, game::None, 1), 0.f);
    EXPECT_LT(game::TankMotion::FirstHit(view, game::Right, 1), 0.f);  // out of its way
    EXPECT_GT(game::TankMotion::FirstHit(view, game::Left, 1), 0.f);   // too far to go
}

// Bullets from afar are followed as long as the foresight lasts, including into the way of a
// tank that drives towards their line.
TEST(TankMotion, FollowsBulletsFromAfarForAsLongAsItLooks) {
    struct Case {
        const char* name;
        engine::Vec2 at;
        game::Direction heading, hold;
        float seconds;
        bool hits;
    };
    const Case cases[] = {
        {"from ten cells up, in time", {134, 480}, game::Down, game::None, 1, true},
        {"from ten cells up, too late", {134, 480}, game::Down, game::None, 0.3f, false},
        {"across above the tank, held still", {400, 230}, game::Left, game::None, 1, false},
        {"across above the tank, driven into", {400, 230}, game::Left, game::Up, 1, true},
    };
    for (const Case& c : cases) {
        game::BotFieldView view = testing_support::ViewWithMe(testing_support::OpenField(), 4, 5);
        game::BulletSight bullet;
        bullet.at = c.at;
        bullet.heading = c.heading;
        view.bullets.push_back(bullet);
        EXPECT_EQ(game::TankMotion::FirstHit(view, c.hold, c.seconds) > 0, c.hits) << c.name;
    }
}
