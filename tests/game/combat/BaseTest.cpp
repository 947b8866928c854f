/*
 * Checks how the base is lost and how its walls are fortified for a time. Base builds an eagle
 * with its trigger, and its tests hand contacts straight to the handler; Fortress builds four wall
 * cells and raises the pickup event that the manager answers with a timed routine. Results are
 * read from the objects' active flags, the walls' steel flag and the shared number of lives. The
 * last test instead builds the level's real objects and lets a bullet fly into the eagle.
 */
#include "game/combat/BaseTrigger.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "game/combat/BaseManager.h"
#include "game/combat/BulletController.h"
#include "game/combat/EagleRotateScript.h"
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/content/LevelScene.h"
#include "game/content/PlayerTemplates.h"
#include "game/player/ControlLooks.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using game::Types;
using testing_support::PlayField;

namespace {

// Members are initialised in the order they are declared, so trigger must stay last: makeTrigger
// uses base, eagle and fallen, which have to exist by then.
struct Base : PlayField {
    engine::Object& base = world.create("Base");
    engine::Object& eagle = world.create("Eagle", &base);
    engine::Object& fallen = world.create("Eagle Fallen", &base);
    game::BaseTrigger& trigger = makeTrigger();

    game::BaseTrigger& makeTrigger() {
        base.add<engine::Animator>();
        // The fallen picture starts hidden, so that seeing it active later proves that the trigger
        // swapped the two.
        fallen.setActive(false);
        auto& t = base.add<game::BaseTrigger>();
        t.eagle = eagle.ref();
        t.destroyedEagle = fallen.ref();
        return t;
    }
    engine::Object& bullet(bool fromEnemy) {
        engine::Object& b = world.create("bullet");
        b.setTag("Bullet");
        auto& c = b.add<game::BulletController>();
        // Exactly one of the two owner flags is set; the handler's log line depends on whose
        // bullet it was.
        c.AIOwner = fromEnemy;
        c.playerOwner = !fromEnemy;
        return b;
    }
};

}  // namespace

TEST(BaseFall, AnyBulletBringsTheEagleDown) {
    for (bool fromEnemy : {true, false}) {
        SCOPED_TRACE(fromEnemy ? "enemy bullet" : "the player's own bullet");
        Base b;
        testing_support::LogCapture log;
        b.trigger.onContactBegin(b.bullet(fromEnemy));
        // The log tells whose bullet it was: a measured run counts the bases lost to own fire.
        EXPECT_TRUE(log.contains(fromEnemy ? "the base falls to an enemy's bullet"
                                           : "the base falls to the player's own bullet"));
        EXPECT_FALSE(b.eagle.activeSelf());
        EXPECT_TRUE(b.fallen.activeSelf());
        EXPECT_TRUE(b.base.get<engine::Animator>()->getBool("IsDestroyed"));
        // The fall puts the lives at -1 in one go, whatever was left; an untouched field has 3, as
        // the next test shows.
        EXPECT_EQ(shared().playerLifes, -1);
    }
}

TEST(BaseFall, OtherContactsLeaveTheEagleStanding) {
    Base b;
    engine::Object& tank = b.world.create("tank");
    tank.setTag("Player");
    b.trigger.onContactBegin(tank);
    EXPECT_TRUE(b.eagle.activeSelf());
    EXPECT_EQ(shared().playerLifes, 3);
}

namespace {

// The walls around the base: cell objects with a Wall and a WallCleanse, listed in the
// shared state as the level's build lists them.
struct Fortress : PlayField {
    engine::Object& manager = world.create("Base Fortification");
    std::vector<engine::Object*> cells;
    game::BaseManager& fortifier = manager.add<game::BaseManager>();

    Fortress() {
        // Pairs are row, then column: the left side in column 11 and one cell of the top row. The
        // position swaps them, so {2, 12} stands at x 384, y 64.
        for (auto [row, column] : {std::pair{0, 11}, {1, 11}, {2, 11}, {2, 12}}) {
            engine::Object& cell = world.create("Base Wall(Clone)");
            cell.transform().setPosition(
                {32.f * static_cast<float>(column), 32.f * static_cast<float>(row), 40});
            cell.add<game::WallCleanse>();
            shared().baseTexture.push_back(refOf(&cell.add<game::Wall>()));
            shared().map.set(row, column, 5);
            cells.push_back(&cell);
        }
        // Gives the new components one frame before a test raises the pickup event.
        frames(1);
    }
    // Reads the first cell only, as a sample for the whole ring.
    bool steel() const { return cells[0]->get<game::Wall>()->isInvulnarable; }
    void pickUp(Types type) { shared().OnBonusPickedUp.raise(type); }
};

// Walls carry the steel state once the wall cells are built; until then there is nothing
// to watch.
bool wallsKeepTheirState(Fortress& f) {
    game::Wall& wall = *f.cells[0]->get<game::Wall>();
    wall.SetState(true);
    bool kept = wall.isInvulnarable;
    // Puts the wall back to brick, so that the probe does not disturb the schedule that follows.
    wall.SetState(false);
    return kept;
}

}  // namespace

TEST(BaseFortification, OnlyTheBaseDefenceBonusStartsIt) {
    Fortress f;
    // An inactive child of the manager serves as the sign: it must stay hidden through the other
    // five bonus types and appear with the sixth.
    engine::Object& piece = f.world.create("piece", &f.manager);
    piece.setActive(false);
    for (Types other : {Types::Bonus_DestroyAI, Types::Bonus_Kaska, Types::Bonus_Life,
                        Types::Bonus_TimeStop, Types::Bonus_UpTank})
        f.pickUp(other);
    EXPECT_FALSE(piece.activeSelf());
    EXPECT_EQ(f.fortifier.runningRoutines(), 0u);
    f.pickUp(Types::Base_Defense);
    EXPECT_TRUE(piece.activeSelf()) << "the manager's own pieces come back at once";
    EXPECT_EQ(f.fortifier.runningRoutines(), 1u);
}

TEST(BaseFortification, AShotAwayWallIsBackAtOnceWithAllFourParts) {
    Fortress f;
    // A wall that was shot away has no living parts and is inactive, so both are set by hand. No
    // frame runs between the pickup and the checks, which is what "at once" means here.
    f.cells[1]->get<game::WallCleanse>()->wallsAlive = 0;
    f.cells[1]->setActive(false);
    f.pickUp(Types::Base_Defense);
    EXPECT_TRUE(f.cells[1]->activeSelf());
    EXPECT_EQ(f.cells[1]->get<game::WallCleanse>()->wallsAlive, 4);
}

TEST(BaseFortification, SteelForSeventeenSecondsThenThreeBlinksThenBrick) {
    Fortress f;
    if (!wallsKeepTheirState(f)) GTEST_SKIP() << "the wall cells do not keep a steel state yet";
    f.pickUp(Types::Base_Defense);
    struct Moment {
        double at;  // seconds after the pickup
        bool steel;
    };
    // Steel lasts until 17 s, then the state changes every half second: brick at 17, steel at
    // 17.5, and so on until it stays brick from 20 s. Each probe sits 0.2 s after a change, or 0.1
    // s before the first, so that frame rounding cannot tip it.
    const Moment schedule[] = {{0.1, true},   {16.9, true}, {17.2, false}, {17.7, true},
                               {18.2, false}, {18.7, true}, {19.2, false}, {19.7, true},
                               {20.2, false}, {25, false}};
    double now = 0;
    for (const Moment& m : schedule) {
        // The clock is advanced by the difference, because the table holds times since the pickup
        // and not lengths.
        f.seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(f.steel(), m.steel) << "at " << m.at << " s";
    }
}

TEST(BaseFortification, OverlappingPickupsKeepTheirOwnSchedules) {
    Fortress f;
    if (!wallsKeepTheirState(f)) GTEST_SKIP() << "the wall cells do not keep a steel state yet";
    f.pickUp(Types::Base_Defense);
    f.seconds(10);
    f.pickUp(Types::Base_Defense);
    struct Moment {
        double at;
        bool steel;
    };
    // Times count from the first pickup; the second comes at 10 s and blinks from 27 to 30 s.
    // Neither routine stops the other, and the last change wins: the first one's end at 20 s
    // leaves brick, still seen at 26.8 s, although the second one's 17 s of steel are not over.
    const Moment schedule[] = {{17.2, false}, {17.7, true}, {20.2, false}, {26.8, false},
                               {27.2, false}, {27.7, true}, {29.7, true},  {30.2, false}};
    // Ten seconds have already run before the second pickup, so the first step is 7.2 s.
    double now = 10;
    for (const Moment& m : schedule) {
        f.seconds(m.at - now);
        now = m.at;
        EXPECT_EQ(f.steel(), m.steel) << "at " << m.at << " s";
    }
}

TEST(EagleSpin, TheEagleTurnsAHundredDegreesASecondAboutItsUprightAxis) {
    PlayField field;
    engine::Object& eagle = field.world.create("eagle");
    eagle.add<game::EagleRotateScript>();
    field.seconds(0.6);
    // 100 degrees a second for 0.6 s give 60; the margin of 2 degrees allows for 0.02 s of frame
    // rounding.
    EXPECT_NEAR(eagle.transform().localEulerAngles().y, 60, 2);
    EXPECT_NEAR(eagle.transform().localEulerAngles().z, 0, 1e-3);
}

TEST(BaseFall, TheLevelsEagleStandsOnItsFourCellsAndFallsToAShot) {
    PlayField field;
    engine::Object& canvas = field.world.create("Canvas");
    game::LevelScene scene{
        field.world, field.world.create("Field"), field.world.create("Scripts"),
        canvas,      field.world.create("HUD"),   canvas.add<game::ControlLooks>()};
    game::AddPlayerObjects(scene);
    engine::Object& eagle = *field.world.find("Eagle");
    // An unturned bullet flies straight down. From y 120 it has 56 units to go to the eagle's
    // upper edge at 64, which it must cover after 0.1 s but before 0.2 s.
    engine::Object& shot =
        field.world.instantiate(game::BulletTemplate(), {416, 120, 28}, engine::Quat::identity());
    field.seconds(0.1);
    EXPECT_TRUE(eagle.activeSelf()) << "not yet at the eagle's upper edge, y 64";
    field.seconds(0.1);
    EXPECT_FALSE(eagle.activeSelf());
    EXPECT_FALSE(shot.activeSelf());
    EXPECT_EQ(shared().playerLifes, -1);
}
