// The built-in player: what it fires at and never fires at, what it guards, and that it
// acts only through the stick and the two fire buttons.
#include "game/autoplay/AutoplayBot.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "game/autoplay/GoalChooser.h"
#include "game/autoplay/RoutePlanner.h"
#include "game/combat/BulletController.h"
#include "game/enemies/AITrigger.h"
#include "game/player/PlayerController.h"
#include "tests/game/autoplay/BotFixtures.h"
#include "tests/support/LevelWorld.h"

using game::AutoplayBot;
using game::Direction;
using game::GoalChooser;
using testing_support::OpenField;
using testing_support::TankAt;
using testing_support::ViewWithMe;

namespace {

// A level in play with the player's tank, enemies and bullets as objects, and the bot.
struct BotWorld : testing_support::LevelWorld {
    BotWorld() { SetMap(); }

    engine::Object& Player(int x, int y, float facingDegrees) {
        engine::Object& p = AddPlayer(x, y);
        auto& controller = p.add<game::PlayerController>();
        controller.playerSprite = &world.create("Image", &p);
        controller.playerSprite->transform().setLocalEulerAngles({0, 180, facingDegrees});
        game::shared().permissionActions = true;
        return p;
    }
    // An enemy tank's object; the level grid is left without its codes, as it is for
    // seconds after every kill.
    void Enemy(int x, int y) {
        engine::Object& e = world.create("Enemy");
        e.setTag("Enemy");
        e.transform().setPosition({32.f * float(x), 32.f * float(y), 30});
        e.add<game::AITrigger>();
    }
    void Bullet(engine::Vec2 at, float turn, bool fromEnemy) {
        engine::Object& b = world.create("Bullet");
        b.setTag("Bullet");
        b.transform().setPosition({at.x, at.y, 28});
        b.transform().setEulerAngles({0, 0, turn});  // 0 flies down, 180 up
        b.add<game::BulletController>().AIOwner = fromEnemy;
    }
    engine::InputFrame Frame() {
        engine::InputFrame input;
        bot.fill(input);
        return input;
    }
    AutoplayBot bot{world};
};

constexpr uint32_t kFire1 = engine::bit(engine::Button::Fire1);
constexpr uint32_t kFire2 = engine::bit(engine::Button::Fire2);

}  // namespace

TEST(AutoplayBot, NeverFiresALineThatCanReachItsBase) {
    struct Case {
        const char* name;
        float x, y;  // the tank's corner, between cells or not
        Direction d;
        int enemyAt;  // an enemy on the line, its footprint this many cells on; 0 for none
        bool secondBullet;
        bool brickParts;  // a brick at column 8, row 1 with only its upper half left
        bool endangers;
    };
    const Case cases[] = {
        {"along the bottom rows onto the wall", 64, 32, game::Right, 0, false, false, true},
        {"an enemy right in front stops it", 64, 32, game::Right, 1, false, false, false},
        {"but not the second bullet after it", 64, 32, game::Right, 1, true, false, true},
        {"an enemy far ahead may move away", 64, 32, game::Right, 5, false, false, true},
        {"half a brick, with the line's half shot away", 64, 32, game::Right, 0, false, true, true},
        {"down onto the base from above", 384, 320, game::Down, 0, false, false, true},
        {"down beside the base wall", 316, 320, game::Down, 0, false, false, false},
        {"two units further in, between cells", 318, 320, game::Down, 0, false, false, true},
        {"away from the base", 64, 32, game::Left, 0, false, false, false},
    };
    for (const Case& c : cases) {
        game::Grid map = OpenField();
        if (c.brickParts) map.set(1, 8, 1);
        game::BotFieldView view = ViewWithMe(map, 0, 1);
        view.me.at = {c.x, c.y};
        if (c.brickParts) view.setParts(8, 1, 0xC);  // the upper half stands, above the line
        if (c.enemyAt) view.enemies.push_back(TankAt(3 + c.enemyAt, 1));
        EXPECT_EQ(AutoplayBot::EndangersBase(view, c.d, c.secondBullet), c.endangers) << c.name;
    }
}

TEST(AutoplayBot, SeesTheEnemiesTheLevelGridHasLost) {
    BotWorld level;
    level.Player(4, 5, 0);  // facing up
    level.Enemy(4, 15);     // straight above, in no cell of the grid
    const engine::InputFrame input = level.Frame();
    EXPECT_NE(input.buttons & (kFire1 | kFire2), 0u);
    EXPECT_EQ(input.horizontal, 0.f);
}

TEST(AutoplayBot, DoesNotSeeATankWhollyUnderTrees) {
    struct Case {
        const char* name;
        int treeRows;  // trees over rows 14 and up, this many of them
        bool seen;
    };
    const Case cases[] = {
        {"in the open", 0, true}, {"half under trees", 1, true}, {"wholly under trees", 2, false}};
    for (const Case& c : cases) {
        BotWorld level;
        for (int row = 14; row < 14 + c.treeRows; ++row)
            for (int column = 3; column <= 6; ++column)
                game::shared().map.set(row, column, 6);
        level.Player(4, 5, 0);
        level.Enemy(4, 15);  // covers rows 14 and 15
        EXPECT_EQ(level.Frame().buttons != 0, c.seen) << c.name;
    }
}

TEST(AutoplayBot, TurnsBeforeItFiresAndUsesTheSecondGunWhileTheFirstBulletFlies) {
    for (int tankLevel : {1, 3}) {
        SCOPED_TRACE(tankLevel);
        BotWorld level;
        game::shared().playerTankLevel = tankLevel;
        engine::Object& me = level.Player(4, 5, 90);  // facing right
        level.Enemy(4, 15);
        const engine::InputFrame turn = level.Frame();
        EXPECT_EQ(turn.vertical, 1.f);  // the stick turns it up first
        EXPECT_EQ(turn.buttons, 0u);
        me.get<game::PlayerController>()->playerSprite->transform().setLocalEulerAngles(
            {0, 180, 0});
        const engine::InputFrame first = level.Frame();
        EXPECT_EQ(first.buttons, kFire1);
        level.Bullet({160, 200}, 180, false);  // the shot on its way up
        const engine::InputFrame second = level.Frame();
        EXPECT_EQ(second.buttons, tankLevel >= 3 ? kFire2 : 0u);
    }
}

TEST(AutoplayBot, ShootsDownABulletComingAtItsGunAndStepsOutOfTheWayOfOthers) {
    struct Case {
        const char* name;
        float bulletX;
        bool fire;
        bool sideways;
    };
    const Case cases[] = {
        {"on its gun's line", 160, true, false},
        {"at the edge of the tank", 134, false, true},
    };
    for (const Case& c : cases) {
        BotWorld level;
        level.Player(4, 5, 0);                    // facing up, the gun's line at x = 160
        level.Bullet({c.bulletX, 300}, 0, true);  // an enemy's, flying down at it
        const engine::InputFrame input = level.Frame();
        EXPECT_EQ(input.buttons != 0, c.fire) << c.name;
        EXPECT_EQ(input.horizontal != 0, c.sideways) << c.name;
    }
}

TEST(AutoplayBot, TurnsAtItsPostWithoutBeingCarriedOffIt) {
    struct Case {
        const char* name;
        float y;  // the tank's height, counted in row 1 all the time
        float stick;
    };
    // A push up moves it 2.13 units: more than 17 into row 2 and it would be counted there.
    const Case cases[] = {{"low in its cell: turns up", 46, 1},
                          {"high: backs off first", 47.5f, -1}};
    for (const Case& c : cases) {
        BotWorld level;
        game::Grid map = OpenField();
        for (int x = 10; x <= 15; ++x)
            map.set(3, x, 2);  // steel over the base: the attack cell is the only post
        game::shared().map = map;
        engine::Object& me = level.Player(8, 1, 180);  // on the attack cell, facing down
        me.transform().setPosition({256, c.y, 30});
        EXPECT_EQ(level.Frame().vertical, c.stick) << c.name;
    }
}

TEST(AutoplayBot, GuardsTheBaseFromEverySide) {
    struct Case {
        const char* name;
        int x, y;
        Direction facing;
        bool steelAbove;  // steel on the line down to the base
        bool threat;
    };
    const Case cases[] = {
        {"above, facing down an open line", 12, 12, game::Down, false, true},
        {"above, behind steel", 12, 12, game::Down, true, false},
        {"right of it, in the bottom rows", 20, 1, game::Left, false, true},
        {"left of it, in the bottom rows", 3, 1, game::Right, false, true},
        {"far up in a corner", 22, 20, game::Down, false, false},
    };
    for (const Case& c : cases) {
        game::Grid map = OpenField();
        if (c.steelAbove) map.set(8, 12, 2), map.set(8, 13, 2);
        game::BotFieldView view = ViewWithMe(map, 4, 12);
        const game::TankSight enemy = TankAt(c.x, c.y, c.facing);
        view.enemies.push_back(enemy);
        EXPECT_EQ(GoalChooser::BasePressure(view, enemy) > 0, c.threat) << c.name;
        if (!c.threat) continue;
        const game::RoutePlanner plan(view, view.myCell, {});
        const GoalChooser::Goal goal = GoalChooser::Choose(view, plan, nullptr);
        EXPECT_EQ(goal.kind, GoalChooser::Goal::Hunt) << c.name;
    }
}

TEST(AutoplayBot, TakesABonusOnlyWhenTheWayIsShortAndSafe) {
    struct Case {
        const char* name;
        int bonusX, bonusY;
        game::Types type;
        bool enemyOnTheBase;
        bool takes;
    };
    const game::Types shovel = game::Types::Base_Defense, star = game::Types::Bonus_UpTank;
    const Case cases[] = {
        {"a few cells away", 8, 8, shovel, false, true},
        {"across the field", 22, 22, shovel, false, false},
        {"a shovel half across the field", 22, 16, shovel, false, false},
        {"a star as far", 22, 16, star, false, true},
        {"while an enemy has a line onto the base", 8, 8, shovel, true, false},
        {"a star while an enemy has a line onto the base", 8, 8, star, true, false},
    };
    for (const Case& c : cases) {
        game::BotFieldView view = ViewWithMe(OpenField(), 4, 5);
        view.bonus =
            game::BonusSight{{32.f * float(c.bonusX) + 16, 32.f * float(c.bonusY)}, c.type};
        if (c.enemyOnTheBase) view.enemies.push_back(TankAt(12, 14, game::Down));
        const game::RoutePlanner plan(view, view.myCell, {});
        const GoalChooser::Goal goal = GoalChooser::Choose(view, plan, nullptr);
        EXPECT_EQ(goal.kind == GoalChooser::Goal::Bonus, c.takes) << c.name;
    }
}

TEST(AutoplayBot, KeepsOutOfTheSpawnRowsAsAReleaseComes) {
    const game::BotFieldView view = ViewWithMe(OpenField(), 2, 23);
    game::RoutePlanner::Options options;
    options.releaseComing = true;
    const game::RoutePlanner plan(view, view.myCell, options);
    const std::vector<game::Cell> way = plan.way({22, 23});
    ASSERT_FALSE(way.empty());
    for (game::Cell c : way) {
        if (c.x >= 10 && c.x <= 14) {
            EXPECT_LT(c.y, 21) << c.x << "," << c.y;
        }
    }
}
