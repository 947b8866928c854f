// An enemy tank's body: its footprint in the grid, hits, the bonus drop, death and its
// counters, and the destroy-all bonus.
#include <gtest/gtest.h>

#include "game/combat/BlowDestroyer.h"

#include "engine/device/Device.h"
#include "engine/object/Object.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/storage/Preferences.h"
#include "game/combat/BulletController.h"
#include "game/content/EnemyTemplates.h"
#include "game/enemies/AIMovement.h"
#include "game/enemies/AITrigger.h"
#include "tests/support/LevelWorld.h"

using game::AITrigger;
using game::shared;

namespace {

// The fixture keeps one bullet object that never flies. Hit hands it straight to the tank's
// onContactBegin, so a test decides exactly when a hit lands and needs no physics contact.
class AITriggerTest : public ::testing::Test {
protected:
    AITriggerTest() {
        level.SetMap();
        level.AddEngineSound();
        engine::Object& b = level.world.create("Bullet");
        b.setTag("Bullet");
        b.add<game::BulletController>();
        playerBullet = &b;
    }

    // Cells are 32 units wide, so (5, 5) puts the tank at (160, 160). AIAlive is raised by hand
    // because no spawner runs here; a death takes it down again, and the tests that read it count
    // on this.
    AITrigger& AddTank(int x, int y, int kind) {
        engine::Object& tank = level.world.instantiate(
            game::EnemyTankTemplate(kind),
            {32.f * static_cast<float>(x), 32.f * static_cast<float>(y), 30},
            engine::Quat::identity());
        shared().AIAlive += 1;
        return *tank.get<AITrigger>();
    }

    // Past the first second, when hits begin to count.
    AITrigger& ReadyTank(int x, int y, int kind) {
        AITrigger& t = AddTank(x, y, kind);
        level.Run(1.05);
        t.object().get<game::AIMovement>()->stopAllRoutines();  // keep it still
        return t;
    }

    void Hit(AITrigger& tank) { tank.onContactBegin(*playerBullet); }

    testing_support::LevelWorld level;
    engine::Object* playerBullet = nullptr;
};

}  // namespace

TEST_F(AITriggerTest, WritesItsFootprintAndFollowsTheTankOneCellAtATime) {
    AITrigger& tank = AddTank(5, 5, 1);
    // With its routines stopped before the first frame, the tank moves only when the test sets its
    // position.
    tank.object().get<game::AIMovement>()->stopAllRoutines();
    level.Frames(2);
    // The grid is read row first, as at(y, x). The anchor at column 5, row 5 holds 3; the cell to
    // its right and the two cells in the row below hold 11.
    EXPECT_EQ(shared().map.at(5, 5), 3);
    EXPECT_EQ(shared().map.at(5, 6), 11);
    EXPECT_EQ(shared().map.at(4, 5), 11);
    EXPECT_EQ(shared().map.at(4, 6), 11);
    shared().map.set(4, 6, 4);  // written over while the tank stands: its next step mends it
    level.Frames(2);
    EXPECT_EQ(shared().map.at(4, 6), 11);
    // At x = 170 the tank is between column 5 (160) and column 6 (192). thisX must stay 5 until
    // 192 is reached, or the footprint would run ahead of the tank.
    tank.transform().setPosition({32 * 5 + 10, 32 * 5, 30});  // on the way right: not yet arrived
    level.Frames(2);
    EXPECT_EQ(tank.thisX, 5);
    tank.transform().setPosition({32 * 6, 32 * 5, 30});
    level.Frames(2);
    EXPECT_EQ(tank.thisX, 6);
    // After the step to the right the column left behind is empty, and the former body cell in
    // column 6 has become the anchor.
    EXPECT_EQ(shared().map.at(5, 5), 0);
    EXPECT_EQ(shared().map.at(5, 6), 3);
    tank.transform().setPosition({32 * 6, 32 * 5 - 10, 30});  // on the way down, likewise
    level.Frames(2);
    EXPECT_EQ(tank.thisY, 5);
    tank.transform().setPosition({32 * 6, 32 * 4, 30});
    level.Frames(2);
    EXPECT_EQ(tank.thisY, 4);
}

TEST_F(AITriggerTest, OnlyThePlayersBulletsHurtAndOnlyAfterTheFirstSecond) {
    // Kind 4 starts with four health, so the one hit that counts shows as 4 to 3 without killing
    // the tank.
    AITrigger& tank = AddTank(5, 5, 4);
    Hit(tank);
    EXPECT_EQ(tank.health, 4);  // still invulnerable
    level.Run(1.05);
    // The same bullet serves both sides: AIOwner alone decides whether its hit counts, and the
    // tank is already past its first second here.
    playerBullet->get<game::BulletController>()->AIOwner = true;
    Hit(tank);
    EXPECT_EQ(tank.health, 4);
    playerBullet->get<game::BulletController>()->AIOwner = false;
    Hit(tank);
    EXPECT_EQ(tank.health, 3);
}

TEST_F(AITriggerTest, AnArmouredTankNeedsFourHitsAndPaysItsPoints) {
    AITrigger& tank = ReadyTank(5, 5, 4);
    auto* armour = tank.AISprite->get<engine::Animator>();
    EXPECT_TRUE(armour->getBool("FourHealth"));
    // Each hit that the armour survives sets the flag for the health left: after the first hit
    // three remain, after the third one remains. The fourth hit kills.
    for (const char* picture : {"ThreeHealth", "TwoHealth", "OneHealth"}) {
        Hit(tank);
        EXPECT_TRUE(armour->getBool(picture));
    }
    EXPECT_FALSE(tank.dead);
    // A known starting value, so that the 19 below shows this death taking exactly one off the
    // enemies still to beat.
    shared().aiCount = 20;
    Hit(tank);
    EXPECT_TRUE(tank.dead);
    EXPECT_EQ(shared().score, 400);
    EXPECT_EQ(shared().FourthAIDead, 1);
    EXPECT_EQ(shared().AIAlive, 0);
    EXPECT_EQ(shared().aiCount, 19);
    EXPECT_FALSE(tank.AISprite->activeSelf());
    // The tank object stays active for another five seconds, so its trigger box and its permission
    // to fire must go off at once, or a dead tank could still be hit or shoot.
    EXPECT_FALSE(tank.object().get<engine::TriggerBox>()->enabled());
    EXPECT_FALSE(tank.object().get<game::AIMovement>()->permissionFire);
    ASSERT_EQ(shared().blowList.size(), 1u);
    auto* blast = shared().blowList[0]->get<game::BlowDestroyer>();
    ASSERT_NE(blast, nullptr);
    EXPECT_TRUE(blast->permissionSoundAIDie);  // the explosion makes its sound
    // The two runs bracket the removal: 4.5 s after the death the object is still there, at 5.1 s
    // it is gone.
    level.Run(4.5);
    EXPECT_TRUE(tank.object().activeSelf());
    level.Run(0.6);
    EXPECT_FALSE(tank.object().activeSelf());  // removed 5 s after its death
}

TEST_F(AITriggerTest, DeathShowsThePointsAndClearsEveryEnemyCell) {
    AITrigger& tank = ReadyTank(5, 5, 2);
    shared().map.set(20, 20, 3);  // another tank's cells, written back by it on its next step
    shared().map.set(20, 21, 11);
    shared().map.set(20, 22, 1);
    shared().map.set(0, 0, 11);  // the grid's first and last cells are wiped too
    shared().map.set(25, 25, 3);
    // A kind 2 tank dies from this single hit, so the popup exists before any further frame runs.
    Hit(tank);
    engine::Object* popup = level.world.find("Score(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->findInChildren<engine::WorldText>()->text, "200");
    // The tank's own anchor is cleared within the hit itself. The cells elsewhere are looked at
    // after 0.3 s more, when codes 3 and 11 are gone across the grid and the 1 has stayed.
    EXPECT_EQ(shared().map.at(5, 5), 0);
    level.Run(0.3);
    EXPECT_EQ(shared().map.at(20, 20), 0);
    EXPECT_EQ(shared().map.at(20, 21), 0);
    EXPECT_EQ(shared().map.at(20, 22), 1);
    EXPECT_EQ(shared().map.at(0, 0), 0);
    EXPECT_EQ(shared().map.at(25, 25), 0);
}

TEST_F(AITriggerTest, ACarrierDropsItsBonusOnTheFirstHitOnly) {
    // An armoured kind, so that the tank outlives both hits and the second one could still draw a
    // bonus if the flag had not been cleared.
    AITrigger& tank = ReadyTank(5, 5, 4);
    tank.bonusOn();
    level.Frames(1);
    EXPECT_TRUE(tank.childAnimator->getBool("BonusSpawn"));
    Hit(tank);
    EXPECT_FALSE(tank.bonus);
    EXPECT_FALSE(tank.childAnimator->getBool("BonusSpawn"));
    ASSERT_TRUE(level.world.prefs().hasKey("lastBonus"));  // a bonus was drawn
    // A marker in place of the drawn bonus: it is still there after the second hit only if that
    // hit wrote nothing to the key.
    level.world.prefs().setString("lastBonus", "9");
    Hit(tank);
    EXPECT_EQ(level.world.prefs().getString("lastBonus"), "9");
}

TEST_F(AITriggerTest, DestroyAllSparesTheInvulnerableAndPaysNoPoints) {
    // The order matters: ready is taken past its first second before fresh is added, so at the
    // raise below one tank can be killed and the other cannot.
    AITrigger& ready = ReadyTank(5, 5, 3);
    AITrigger& fresh = AddTank(15, 15, 1);                     // in its first second
    shared().OnBonusPickedUp.raise(game::Types::Bonus_Kaska);  // other bonuses are not for it
    EXPECT_FALSE(ready.dead);
    shared().OnBonusPickedUp.raise(game::Types::Bonus_DestroyAI);
    EXPECT_TRUE(ready.dead);
    EXPECT_FALSE(fresh.dead);
    // Neither the score nor the per-kind counter moves, yet AIAlive falls from 2 to 1 and aiCount
    // by one, so the level can still be finished after the bonus.
    EXPECT_EQ(shared().score, 0);
    EXPECT_EQ(shared().ThirdAIDead, 0);
    EXPECT_EQ(shared().AIAlive, 1);
    EXPECT_EQ(shared().aiCount, 19);
    ASSERT_NE(level.world.find("Score(Clone)"), nullptr);  // the points still show
    EXPECT_EQ(level.world.find("Score(Clone)")->findInChildren<engine::WorldText>()->text, "300");
    EXPECT_TRUE(ready.giveScore);  // back for a later death
    // By now fresh is past its first second too, so the same kind of hit that would have been
    // ignored kills it and pays 100.
    level.Run(1.05);
    Hit(fresh);
    EXPECT_EQ(shared().score, 100);  // the survivor pays when the player gets it
}

TEST_F(AITriggerTest, VibratesOnDeathOnlyWhenVibrationIsOn) {
    for (const char* setting : {"01", "00"}) {
        level.world.prefs().setString("Vibro", setting);
        // The list gathers over the whole test, so it is emptied for each setting and its size
        // then counts this death alone.
        level.world.device().vibrations.clear();
        AITrigger& tank = ReadyTank(5, 5, 1);
        Hit(tank);
        EXPECT_EQ(level.world.device().vibrations.size(), std::string(setting) == "01" ? 1u : 0u)
            << setting;
        // The dead tank would stand for five more seconds; it is removed now so that the next pass
        // starts with cell (5, 5) free.
        level.world.destroy(tank.object());
        level.Frames(1);
    }
}
