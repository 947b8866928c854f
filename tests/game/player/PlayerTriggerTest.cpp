/*
 * Follows the tank through being hit: the loss of a life, the respawn at the start, the hidden
 * appearance, the shield and the end of the game. Most tests wait out the opening shield and then
 * call onContactBegin directly with a prepared bullet, which keeps physics out of the matter; one
 * lets a bullet fly into the tank. A hit changes the shared lives and grid at once, while the
 * appearance and the shield run on over the following frames, so the waits between checks matter.
 */
#include "game/player/PlayerTrigger.h"

#include <gtest/gtest.h>

#include "engine/device/Device.h"
#include "engine/object/Object.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/storage/Preferences.h"
#include "game/combat/BulletController.h"
#include "game/content/Layers.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using testing_support::PlayField;

namespace {

struct Hit : PlayField {
    engine::Object& tank = addTank({320, 320, 30});  // anchor column 10, row 10
    game::PlayerTrigger& trigger = *tank.get<game::PlayerTrigger>();
    game::PlayerController& controller = *tank.get<game::PlayerController>();
    game::WeaponController& weapon = *tank.get<game::WeaponController>();
    engine::Object& enemyBullet = bullet(true);
    engine::Object& ownBullet = bullet(false);

    // The tag marks the object as a bullet and the two flags say whose it is; the trigger looks at
    // both. It gets no trigger box, so it cannot hit the tank by itself.
    engine::Object& bullet(bool fromEnemy) {
        engine::Object& b = world.create(fromEnemy ? "enemy bullet" : "own bullet");
        b.setTag("Bullet");
        auto& c = b.add<game::BulletController>();
        c.AIOwner = fromEnemy;
        c.playerOwner = !fromEnemy;
        return b;
    }
    // The shield lasts two seconds; the extra 0.05 s puts the test safely past its end.
    void waitOutTheShield() { seconds(2.05); }
    // The tank's children are found by index: 0 is the level-one image, 3 the level-four image, 4
    // the shield and 5 the appearance effect.
    bool imageShown() const { return tank.child(0)->activeSelf(); }
    bool shieldShown() const {
        return tank.child(4)->get<engine::Animator>()->getBool("shieldActive");
    }
    bool releasing() const { return tank.child(5)->get<engine::Animator>()->getBool("Release"); }
};

}  // namespace

TEST(PlayerHit, AnEnemyBulletCostsALifeAndTheTankReappearsAtTheStart) {
    Hit h;
    h.waitOutTheShield();
    h.frames(1);
    // Set to a value other than zero so that the reset on death can be seen.
    shared().BulletsFromPlayer = 2;
    h.trigger.onContactBegin(h.enemyBullet);
    EXPECT_EQ(shared().playerLifes, 2);
    EXPECT_EQ(shared().BulletsFromPlayer, 0);
    EXPECT_TRUE(h.tank.activeSelf());
    EXPECT_TRUE(engine::approxEqual(h.tank.transform().position(), {256, 32, 30}));
    EXPECT_EQ(shared().playerX, 8);
    EXPECT_EQ(shared().playerY, 1);
    // The old footprint must be wiped from the grid, or the cells would stay marked as the
    // player's after the tank has left.
    for (auto [row, column] : {std::pair{10, 10}, {10, 11}, {9, 10}, {9, 11}})
        EXPECT_EQ(shared().map.at(row, column), 0);
    // The anchor (256, 32) is column 8, row 1, and the tank covers that row and the one below it.
    for (auto [row, column] : {std::pair{0, 8}, {0, 9}, {1, 8}, {1, 9}})
        EXPECT_EQ(shared().map.at(row, column), 4);
    EXPECT_FALSE(h.weapon.permissionFire);
    EXPECT_FALSE(h.weapon.permissionFire2);
    // The explosion stands at the middle of the old footprint, one cell right of the anchor:
    // columns 10 and 11 span 320 to 384, with 352 halfway.
    ASSERT_EQ(shared().blowList.size(), 1u);
    EXPECT_TRUE(
        engine::approxEqual(shared().blowList[0]->transform().position(), {320 + 32, 320, 30}));
}

TEST(PlayerHit, OwnBulletsAndNonBulletsNeverHurt) {
    Hit h;
    h.waitOutTheShield();
    // This one has the right tag and the wrong owner; the crate below is the reverse, so both
    // conditions are tested separately.
    h.trigger.onContactBegin(h.ownBullet);
    engine::Object& crate = h.world.create("crate");
    crate.add<game::BulletController>().AIOwner = true;  // right owner, wrong tag
    h.trigger.onContactBegin(crate);
    EXPECT_EQ(shared().playerLifes, 3);
}

TEST(PlayerHit, TheAppearanceHidesTheTankForASecondThenShieldsItForTwo) {
    Hit h;
    h.waitOutTheShield();
    h.trigger.onContactBegin(h.enemyBullet);
    EXPECT_TRUE(shared().permissionActions) << "placed and steerable in the frame of the respawn";
    h.frames(1);
    EXPECT_TRUE(h.releasing());
    EXPECT_FALSE(h.imageShown());
    EXPECT_FALSE(shared().permissionActions);
    EXPECT_TRUE(h.controller.invul);

    // About 0.92 s after the hit, just inside the hidden second; the next wait ends at about 1.07
    // s, just beyond it.
    h.seconds(0.9);
    h.trigger.onContactBegin(h.enemyBullet);  // ignored while appearing
    h.seconds(0.15);
    EXPECT_FALSE(h.releasing());
    EXPECT_TRUE(h.imageShown());
    EXPECT_TRUE(shared().permissionActions);
    EXPECT_TRUE(h.weapon.permissionFire && h.weapon.permissionFire2);
    EXPECT_TRUE(h.shieldShown());

    // About 2.87 s after the hit, with the shield due to end at 3 s. The single check of the lives
    // covers both ignored contacts.
    h.seconds(1.8);
    h.trigger.onContactBegin(h.enemyBullet);  // ignored while shielded
    EXPECT_EQ(shared().playerLifes, 2);
    // Now about 3.12 s, so the same bullet counts again.
    h.seconds(0.25);
    EXPECT_FALSE(h.controller.invul);
    EXPECT_FALSE(h.shieldShown());
    h.trigger.onContactBegin(h.enemyBullet);
    EXPECT_EQ(shared().playerLifes, 1);
}

TEST(PlayerHit, TheLastLifeEndsTheGameWithoutARespawn) {
    Hit h;
    h.waitOutTheShield();
    shared().playerLifes = 1;
    h.trigger.onContactBegin(h.enemyBullet);
    EXPECT_EQ(shared().playerLifes, 0);
    EXPECT_FALSE(h.tank.activeSelf());
    EXPECT_FALSE(shared().permissionActions);
    // As long as an appearance takes, to show that no delayed respawn brings the tank back.
    h.seconds(1);
    EXPECT_FALSE(h.tank.activeSelf());
}

TEST(PlayerHit, ADeathAtLevelFourLeavesTheLevelOneTank) {
    Hit h;
    h.waitOutTheShield();
    shared().playerTankLevel = 4;
    // Setting the level changes neither the image nor the gun by itself. Both are renewed, and the
    // animator's flag is set by hand, so that the death has something to undo.
    h.controller.renewPlayerSprite();
    h.weapon.renewPlayerWeapon();
    auto& animator = *h.tank.get<engine::Animator>();
    animator.setBool("isLevel4", true);
    h.trigger.onContactBegin(h.enemyBullet);
    EXPECT_EQ(shared().playerTankLevel, 1);
    EXPECT_FALSE(animator.getBool("isLevel4"));
    EXPECT_TRUE(animator.getBool("isLevel1"));
    EXPECT_EQ(h.controller.playerSprite, h.tank.child(0));
    EXPECT_EQ(h.weapon.gun, h.tank.child(0)->child(0));
    // The image is hidden during the first second, so its visibility can be checked only after
    // that.
    h.seconds(1.1);
    EXPECT_TRUE(h.tank.child(0)->activeSelf());
    EXPECT_FALSE(h.tank.child(3)->activeSelf());
    EXPECT_FLOAT_EQ(h.weapon.bulletInUse->get<game::BulletController>()->bulletSpeed, 60);
}

TEST(PlayerHit, TheDeviceVibratesOnlyWhenVibrationIsOn) {
    for (const char* setting : {"01", "00", ""}) {
        SCOPED_TRACE(setting);
        Hit h;
        h.world.prefs().setString("Vibro", setting);
        h.waitOutTheShield();
        h.trigger.onContactBegin(h.enemyBullet);
        bool on = std::string(setting) == "01";
        // One death gives one vibration of 100; with the other settings the list stays empty.
        EXPECT_EQ(h.world.device().vibrations, on ? std::vector<int>{100} : std::vector<int>{});
    }
}

TEST(PlayerHit, AnEnemyBulletFlyingIntoTheTankKillsIt) {
    Hit h;
    h.waitOutTheShield();
    engine::Object& shot = h.bullet(true);
    shot.setLayer(game::layers::kBullet);
    shot.add<engine::TriggerBox>(engine::Vec2{8, 8});
    // In line with the tank's middle, 320 + 32, and 48 units above its upper edge at 352, so the
    // bullet has to cross a gap before it touches.
    shot.transform().setPosition({352, 400, 28});
    shot.transform().setEulerAngles({0, 0, 0});  // flies down
    h.seconds(0.2);
    EXPECT_EQ(shared().playerLifes, 2);
}

TEST(PlayerHit, TheFirstRunRegistersTheTankForTheContinue) {
    Hit h;
    // No frame is run here: registration is complete as soon as the fixture has been built.
    EXPECT_EQ(shared().playerObject.get(), &h.trigger);
    EXPECT_EQ(h.trigger.playerSprite, h.tank.child(0));
}
