// The built-in player: when it fires, where it goes, and that it acts only through input.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "game/autoplay/AutoplayBot.h"
#include "game/enemies/AITrigger.h"
#include "game/enemies/EnemyFootprint.h"
#include "game/player/PlayerController.h"
#include "tests/support/LevelWorld.h"

using game::AutoplayBot;
using game::Grid;
using Cell = AutoplayBot::Cell;

namespace {

// An open field with an enemy footprint at `enemy` and a base at the bottom.
Grid Field(Cell enemy) {
    Grid g(26, 26, 0);
    for (auto [x, y] : {std::pair{12, 0}, {13, 0}, {12, 1}, {13, 1}})
        g.set(y, x, 9);
    for (auto [x, y] :
         {std::pair{11, 0}, {11, 1}, {11, 2}, {12, 2}, {13, 2}, {14, 2}, {14, 1}, {14, 0}})
        g.set(y, x, 5);
    g.set(enemy.y, enemy.x, 3);
    g.set(enemy.y, enemy.x + 1, 11);
    g.set(enemy.y - 1, enemy.x, 11);
    g.set(enemy.y - 1, enemy.x + 1, 11);
    return g;
}

}  // namespace

TEST(AutoplayBotTest, FiresAlongAClearLaneOrThroughBricksButNeverAtItsBase) {
    struct Case {
        const char* name;
        Cell enemy, me;
        AutoplayBot::Direction d;
        int blockX, blockY, code;  // a cell put in the lane
        bool hits;
    };
    const Case cases[] = {
        {"clear, above", {12, 12}, {12, 20}, AutoplayBot::Down, 0, 0, 0, true},
        {"clear, to the left, off by a row", {12, 12}, {2, 11}, AutoplayBot::Right, 0, 0, 0, true},
        {"wrong way", {12, 12}, {12, 20}, AutoplayBot::Up, 0, 0, 0, false},
        {"brick between", {12, 12}, {12, 20}, AutoplayBot::Down, 13, 16, 1, true},
        {"steel between", {12, 12}, {12, 20}, AutoplayBot::Down, 13, 16, 2, false},
        {"not in line", {12, 12}, {15, 20}, AutoplayBot::Down, 0, 0, 0, false},
        {"the base is in the way", {16, 1}, {4, 1}, AutoplayBot::Right, 0, 0, 0, false},
    };
    for (const Case& c : cases) {
        Grid map = Field(c.enemy);
        if (c.code) map.set(c.blockY, c.blockX, c.code);
        EXPECT_EQ(AutoplayBot::HitsEnemy(map, c.me, c.d, {c.enemy}), c.hits) << c.name;
    }
}

TEST(AutoplayBotTest, FindsItsWayIntoALineOfFire) {
    Grid map = Field({20, 20});
    for (int x = 0; x < 20; ++x)
        map.set(10, x, 2);  // a steel wall to go round
    map.set(11, 20, 1);     // and bricks to shoot through
    Cell me{4, 5};
    int steps = 0;
    for (AutoplayBot::Direction d;
         (d = AutoplayBot::NextStep(map, me, {{20, 20}}, std::nullopt)) != AutoplayBot::None;) {
        me = {me.x + (d == AutoplayBot::Right) - (d == AutoplayBot::Left),
              me.y + (d == AutoplayBot::Up) - (d == AutoplayBot::Down)};
        ASSERT_LT(++steps, 60);
    }
    bool inLine = false;
    for (int d = 0; d < 4; ++d)
        inLine = inLine || AutoplayBot::HitsEnemy(map, me, static_cast<AutoplayBot::Direction>(d),
                                                  {{20, 20}});
    EXPECT_TRUE(inLine);
}

TEST(AutoplayBotTest, GoesForTheEnemyNearTheBaseAndFiresOnceItFacesIt) {
    testing_support::LevelWorld level;
    level.SetMap();
    engine::Object& player = level.AddPlayer(2, 20);
    auto& controller = player.add<game::PlayerController>();
    controller.playerSprite = &level.world.create("Image", &player);
    controller.playerSprite->transform().setLocalEulerAngles({0, 180, 0});  // facing up
    auto addEnemy = [&](int x, int y) {
        engine::Object& e = level.world.create("Enemy");
        e.setTag("Enemy");
        auto& body = e.add<game::AITrigger>();
        body.thisX = x, body.thisY = y;
        game::EnemyFootprint::Write(game::shared().map, x, y);
    };
    addEnemy(10, 24);  // near the player
    addEnemy(6, 5);    // near the base: this one first
    AutoplayBot bot(level.world);
    engine::InputFrame input;
    bot.fill(input);
    EXPECT_TRUE(input.vertical == -1.f || input.horizontal == 1.f);  // towards the base
    EXPECT_NE(input.vertical, 1.f);

    game::shared().playerX = 6, game::shared().playerY = 12;  // now right above it
    engine::InputFrame turn, shot;
    bot.fill(turn);
    EXPECT_EQ(turn.vertical, -1.f);  // turns down
    EXPECT_EQ(turn.buttons, 0u);
    controller.playerSprite->transform().setLocalEulerAngles(
        {0, 180, 180});  // as the stick turned it
    bot.fill(shot);
    EXPECT_EQ(shot.vertical, 0.f);  // stands and fires
    EXPECT_NE(shot.buttons & engine::bit(engine::Button::Fire1), 0u);
}
