// An enemy tank's movement: the cell-step decision over a weight map, the hand-over to
// wandering, the base approach, random steps over the level grid, firing and armour.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "game/combat/BulletController.h"
#include "game/content/EnemyTemplates.h"
#include "game/display/SpriteSheet.h"
#include "game/enemies/AIMovement.h"
#include "game/enemies/AITrigger.h"
#include "tests/support/LevelWorld.h"

using game::AIMovement;
using game::Grid;
using game::shared;

namespace {

// Gives each test a level with its map set before any tank is added. Tests that drive a tank by
// hand keep their timed runs under a second, so that the tank's own wandering does not mix with
// the step being checked.
class AIMovementTest : public ::testing::Test {
protected:
    AIMovementTest() {
        level.SetMap();
        level.AddEngineSound();
    }

    // A released tank anchored at (x, y); its own routines start wandering after 1 s.
    AIMovement& AddTank(int x, int y, int kind = 1) {
        engine::Object& tank = level.world.instantiate(game::EnemyTankTemplate(kind), Point(x, y),
                                                       engine::Quat::identity());
        return *tank.get<AIMovement>();
    }

    // A cell is 32 units wide, so cell (10, 11) stands at (320, 352).
    static engine::Vec3 Point(int x, int y) {
        return {32.f * static_cast<float>(x), 32.f * static_cast<float>(y), 30};
    }

    testing_support::LevelWorld level;
};

// A weight map of -1 everywhere but the given cells.
Grid Weights(std::initializer_list<std::tuple<int, int, int>> cells) {
    Grid w(26, 26, -1);
    // The grid is addressed by row and then column, so x and y change places here.
    for (auto [x, y, value] : cells)
        w.set(y, x, value);
    return w;
}

}  // namespace

// The first lower neighbour wins, not the lowest: in the first case the tank goes right to 5
// although 4 lies above it. A -1 is less than any weight here but is not stepped to: in the last
// case up and left are -1 and the tank stays. A neighbour of weight 1 is faced, not entered.
TEST_F(AIMovementTest, StepsToTheFirstLowerNeighbourInTheOrderRightUpLeftDown) {
    struct Case {
        const char* name;
        Grid weights;
        int facing, toX, toY;
    };
    const Case cases[] = {
        {"right before up", Weights({{10, 10, 6}, {11, 10, 5}, {10, 11, 4}}), 90, 11, 10},
        {"up before left", Weights({{10, 10, 6}, {10, 11, 5}, {9, 10, 4}}), 0, 10, 11},
        {"left before down", Weights({{10, 10, 6}, {9, 10, 5}, {10, 9, 4}}), 270, 9, 10},
        {"down", Weights({{10, 10, 6}, {11, 10, 7}, {10, 9, 5}}), 180, 10, 9},
        {"next to the target: turns, stays", Weights({{10, 10, 2}, {10, 11, 1}}), 0, 10, 10},
        {"nothing lower: stays as it was", Weights({{10, 10, 3}, {11, 10, 3}, {10, 9, 7}}), 180, 10,
         10},
    };
    for (const Case& c : cases) {
        AIMovement& tank = AddTank(10, 10);
        tank.start(tank.MoveAI(c.weights, 10, 10));
        level.Run(0.4);
        EXPECT_EQ(tank.Facing(), c.facing) << c.name;
        EXPECT_TRUE(tank.transform().position().exactlyEquals(Point(c.toX, c.toY))) << c.name;
        // The tank is removed and a frame run before the next case puts its own on the same cell.
        level.world.destroy(tank.object());
        level.Frames(1);
    }
}

// Turns that lead nowhere add up in this counter, and ten of them end the pursuit. A tank already
// beside its target must not collect them, or it would wander off.
TEST_F(AIMovementTest, NextToItsTargetTheCounterIsHeldAtZero) {
    AIMovement& tank = AddTank(10, 10);
    tank.changeState = 5;
    // No frame is run before the check: start() itself takes the routine through its first turn.
    tank.start(tank.MoveAI(Weights({{10, 10, 2}, {10, 11, 1}}), 10, 10));
    EXPECT_EQ(tank.changeState, 0);
}

TEST_F(AIMovementTest, AnUnreachableTargetHandsOverToWanderingAfterTenTurns) {
    // Boxed in by steel: the player cannot be reached.
    level.SetMap({"..........", ".@@@@@@...", ".@....@...", ".@....@...", ".@....@...",
                  ".@@@@@@...", "..........", ".........."});
    // With the last string as row 0, the steel encloses columns 2 to 5 and rows 3 to 5. The tank
    // at (2, 5) is inside, the player at (8, 1) outside.
    level.AddPlayer(8, 1);
    AIMovement& tank = AddTank(2, 5);
    tank.AIState = game::states::targetPlayer;
    tank.start(tank.SetWeight(2, 5, 8, 1));
    level.Frames(8);                      // one turn a frame
    EXPECT_TRUE(tank.forRandom.empty());  // still turning on the spot
    EXPECT_EQ(tank.changeState, 8);
    // Eight and three make eleven frames, just past the tenth turn.
    level.Frames(3);
    EXPECT_FALSE(tank.forRandom.empty());  // a random step was drawn
    EXPECT_TRUE(tank.transform().position().exactlyEquals(Point(2, 5)));
}

TEST_F(AIMovementTest, GoingForTheBaseItDrivesDownIntoTheAttackCellAndFacesRight) {
    AIMovement& tank = AddTank(8, 3);
    tank.AIState = game::states::targetBase;
    // No neighbour is lower than 3, which by the map alone would keep the tank where it is. The
    // drive from row 3 to row 1 comes from having the base as the target, and the base lies to the
    // right, at column 12.
    tank.start(tank.MoveAI(Weights({{8, 3, 3}}), 8, 3));
    level.Run(0.7);
    EXPECT_TRUE(tank.transform().position().exactlyEquals(Point(8, 1)));
    EXPECT_EQ(tank.Facing(), 90);
}

TEST_F(AIMovementTest, ARandomStepNeedsTheSamePassableCodeInBothCellsEntered) {
    struct Case {
        int left, right;
        bool moves;
    };
    // 0, 6 and 8 can be entered when both cells agree, but 0 beside 6 stops the tank although each
    // is passable in a matching pair. Equal codes are not enough either: 4, 7 and 11 block, and 11
    // is what a tank writes into the cells around its anchor.
    const Case cases[] = {{0, 0, true},  {6, 6, true},  {8, 8, true},   {0, 6, false},
                          {4, 4, false}, {7, 7, false}, {11, 11, false}};
    for (const Case& c : cases) {
        // Tanks write their cells into the shared map, so each case starts from a new one.
        level.SetMap();
        // A tank covers its anchor's column and the one to the right, so a step up from (10, 10)
        // enters row 11 at columns 10 and 11.
        shared().map.set(11, 10, c.left);
        shared().map.set(11, 11, c.right);
        AIMovement& tank = AddTank(10, 10);
        tank.forRandom = "top";
        tank.randomCounter = 5;
        tank.RandomMovement();
        level.Run(0.3);
        EXPECT_EQ(tank.Facing(), 0);
        // Reaching 352 is enough to count as moved, as the tank still has steps left and may be on
        // its way further up.
        EXPECT_EQ(tank.transform().position().y >= 32 * 11, c.moves) << c.left << " " << c.right;
        level.world.destroy(tank.object());
        level.Frames(1);
    }
}

TEST_F(AIMovementTest, ARandomStepMovesTheFootprintInTheGrid) {
    AIMovement& tank = AddTank(10, 10);
    tank.forRandom = "right";
    tank.randomCounter = 5;
    tank.RandomMovement();
    level.Run(0.1);
    ASSERT_NE(tank.visualisation, nullptr);
    EXPECT_TRUE(tank.visualisation->enabled());  // the treads run while it moves
    level.Run(0.2);
    // The footprint is two cells square: the anchor, marked 3, with the cell to its right and the
    // two below marked 11. After the step right it covers columns 11 and 12 in rows 10 and 9, and
    // column 10 is given back as 0.
    const Grid& map = shared().map;
    EXPECT_EQ(map.at(10, 11), 3);
    EXPECT_EQ(map.at(10, 12), 11);
    EXPECT_EQ(map.at(9, 11), 11);
    EXPECT_EQ(map.at(9, 12), 11);
    EXPECT_EQ(map.at(10, 10), 0);
    EXPECT_EQ(map.at(9, 10), 0);
    // One of the five steps in this direction is used up.
    EXPECT_EQ(tank.randomCounter, 4);
}

// Row 25 is the last of 26, so the cells above it are outside the grid. The tank still turns, but
// its treads stand still.
TEST_F(AIMovementTest, AtTheTopRowItTurnsUpAndWaits) {
    AIMovement& tank = AddTank(10, 25);
    tank.forRandom = "top";
    tank.randomCounter = 5;
    tank.RandomMovement();
    level.Run(0.9);
    EXPECT_EQ(tank.Facing(), 0);
    EXPECT_TRUE(tank.transform().position().exactlyEquals(Point(10, 25)));
    EXPECT_FALSE(tank.visualisation->enabled());
}

TEST_F(AIMovementTest, FreezeHoldsRandomSteps) {
    shared().timeStop = true;
    shared().RandomPermission = false;
    AIMovement& tank = AddTank(10, 10);
    // Three seconds go well past the first second, after which a tank that is not frozen would be
    // wandering.
    level.Run(3);
    EXPECT_TRUE(tank.transform().position().exactlyEquals(Point(10, 10)));
    EXPECT_FALSE(shared().bullets.front()->activeSelf());  // no shots either
}

TEST_F(AIMovementTest, TheBulletFliesTheWayTheTankFaces) {
    struct Case {
        int facing;
        float bulletTurn;
    };
    // The turn is 180 less the facing, taken round the circle: facing 270 gives -90, which is 270.
    // Facing runs clockwise from up, while the bullet's turn runs the other way from down.
    for (Case c : {Case{0, 180}, Case{90, 90}, Case{180, 0}, Case{270, 270}}) {
        AIMovement& tank = AddTank(10, 10);
        tank.Face(c.facing);
        tank.Fire();
        // The reference is taken while the tank exists, because the bullet is destroyed after it.
        engine::Object& bullet = *tank.bulletInUse;
        EXPECT_TRUE(bullet.activeSelf());
        EXPECT_TRUE(engine::approxEqual(bullet.transform().rotation(),
                                        engine::Quat::euler(0, 0, c.bulletTurn)))
            << c.facing;
        tank.Fire();  // still in flight: nothing happens
        EXPECT_EQ(shared().bullets.size(), 1u);
        level.world.destroy(tank.object());
        level.world.destroy(bullet);
        // The list would otherwise keep the destroyed bullet, and the next case expects to find
        // exactly one.
        shared().bullets.clear();
        level.Frames(1);
    }
}

TEST_F(AIMovementTest, KindsThreeAndFourFireFasterBullets) {
    for (int kind = 1; kind <= 4; ++kind) {
        AIMovement& tank = AddTank(10, 10, kind);
        // The bullet is there before the first shot, already marked as an enemy's and with its
        // speed set.
        auto* bullet = tank.bulletInUse->get<game::BulletController>();
        EXPECT_TRUE(bullet->AIOwner);
        EXPECT_EQ(bullet->bulletSpeed, kind >= 3 ? 80.f : 60.f) << kind;
    }
}

TEST_F(AIMovementTest, ArmourPictureShowsTheHealthLeft) {
    AIMovement& tank = AddTank(10, 10, 4);
    auto* armour = tank.AISprite->get<engine::Animator>();
    auto* body = tank.object().get<game::AITrigger>();
    // The order matters for the end of the test: health 1 comes last, so OneHealth is the flag
    // that must survive the value out of range.
    for (int health : {3, 2, 1}) {
        body->health = health;
        tank.ChangeColor();
        EXPECT_EQ(armour->getBool("ThreeHealth"), health == 3);
        EXPECT_EQ(armour->getBool("TwoHealth"), health == 2);
        EXPECT_EQ(armour->getBool("OneHealth"), health == 1);
    }
    body->health = 5;  // out of range: the picture stays
    tank.ChangeColor();
    EXPECT_TRUE(armour->getBool("OneHealth"));
}
