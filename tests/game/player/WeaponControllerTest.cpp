/*
 * Drives a player tank's weapon by hand and checks what each press of Fire does at tank levels one
 * to four: which of its two bullets flies, how fast, from where, and when a press is ignored. The
 * Gun fixture puts one tank on a play field and reaches the weapon through it. A test sets the
 * level first, since it takes effect through renewPlayerWeapon, then alternates Fire with landing
 * bullets and running time. BulletsFromPlayer in the shared state is the count that several of
 * these rules read, and tests set it directly to reach a given case.
 */
#include "game/player/WeaponController.h"

#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/object/Object.h"
#include "game/combat/BulletController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using testing_support::PlayField;

namespace {

struct Gun : PlayField {
    // Must stay declared before weapon, which is looked up on this tank while the members are
    // initialised in order.
    engine::Object& tank = addTank({256, 320, 30});
    game::WeaponController& weapon = *tank.get<game::WeaponController>();
    engine::Object& first() const { return *weapon.bulletInUse; }
    engine::Object& second() const { return *weapon.bulletInUse2; }
    bool flying(const engine::Object& b) const { return b.activeSelf(); }
    // Only switches the bullet off. BulletsFromPlayer keeps its value, so a test that needs the
    // count lowered does that itself.
    void land(engine::Object& b) { b.setActive(false); }  // as a hit or leaving the view would
    void atLevel(int level) {
        shared().playerTankLevel = level;
        weapon.renewPlayerWeapon();
    }
};

}  // namespace

TEST(PlayerWeapon, TheTankLevelSetsTheBulletSpeed) {
    // Speed rises once, from 60 to 80 at level two, and stays there for levels three and four.
    const std::pair<int, float> cases[] = {{1, 60}, {2, 80}, {3, 80}, {4, 80}};
    for (auto [level, speed] : cases) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Gun g;
        g.atLevel(level);
        g.frames(2);
        EXPECT_FLOAT_EQ(g.first().get<game::BulletController>()->bulletSpeed, speed);
        EXPECT_FLOAT_EQ(g.second().get<game::BulletController>()->bulletSpeed, speed);
    }
}

TEST(PlayerWeapon, TheTwoBulletsAreMadeInactiveAndListed) {
    Gun g;
    EXPECT_FALSE(g.flying(g.first()));
    EXPECT_FALSE(g.flying(g.second()));
    ASSERT_EQ(shared().bullets.size(), 2u);
    EXPECT_EQ(shared().bullets[0].get(), &g.first());
    EXPECT_EQ(g.weapon.gun, g.tank.child(0)->child(0));
}

TEST(PlayerWeapon, AtLevelsOneAndTwoOneBulletFliesAndShotsPauseAQuarterSecond) {
    for (int level : {1, 2}) {
        SCOPED_TRACE(testing::Message() << "level " << level);
        Gun g;
        g.atLevel(level);
        g.weapon.Fire();
        EXPECT_TRUE(g.flying(g.first()));
        EXPECT_TRUE(g.first().get<game::BulletController>()->playerOwner);
        EXPECT_EQ(shared().BulletsFromPlayer, 1);
        // Ignored, and not remembered either: after the landing below, neither bullet is in the
        // air.
        g.weapon.Fire();  // still flying
        g.land(g.first());
        g.weapon.Fire();  // within the pause
        EXPECT_FALSE(g.flying(g.first()));
        EXPECT_FALSE(g.flying(g.second()));
        // 0.3 s is just past the quarter-second pause, so the next press counts again.
        g.seconds(0.3);
        g.weapon.Fire();
        EXPECT_TRUE(g.flying(g.first()));
        EXPECT_EQ(shared().BulletsFromPlayer, 2);  // the landed bullet was not counted down here
    }
}

TEST(PlayerWeapon, AtLevelThreeAPressWhileTheFirstFliesQueuesTheSecond) {
    Gun g;
    g.atLevel(3);
    g.weapon.Fire();
    EXPECT_TRUE(g.flying(g.first()));
    EXPECT_FALSE(g.flying(g.second()));
    EXPECT_EQ(shared().BulletsFromPlayer, 1);

    g.weapon.Fire();
    EXPECT_FALSE(g.flying(g.second())) << "the second bullet leaves a quarter second later";
    EXPECT_EQ(shared().BulletsFromPlayer, 2);
    g.weapon.Fire();  // nothing more while two are counted
    EXPECT_EQ(shared().BulletsFromPlayer, 2);

    // It leaves from where the gun is and the way it faces when it goes.
    g.tank.transform().setPosition({320, 320, 30});
    // The gun's parent is the tank's image. A z of 90 together with the half turn about y faces
    // right.
    g.weapon.gun->parent()->transform().setLocalEulerAngles({0, 180, 90});
    g.seconds(0.27);
    ASSERT_TRUE(g.flying(g.second()));
    engine::Vec3 p = g.second().transform().position();
    // The tank moved to x 320, so its right-hand muzzle is at 352 and x may be 359 to 409. Leaving
    // from the old place would start at 288 and fall outside that range.
    EXPECT_NEAR(p.x, 352 + 32, 25);  // the right-hand muzzle, a few steps of flight on
    EXPECT_NEAR(p.y, 320, 1e-3);
}

TEST(PlayerWeapon, AtLevelThreeTheCountAndTheSecondBulletCanHoldFire) {
    Gun g;
    g.atLevel(3);
    // The count alone holds fire here: both bullets are down, yet two are counted.
    shared().BulletsFromPlayer = 2;
    g.weapon.Fire();
    EXPECT_FALSE(g.flying(g.first()));

    shared().BulletsFromPlayer = 1;
    g.second().setActive(true);  // only the second one flies
    g.weapon.Fire();
    EXPECT_FALSE(g.flying(g.first()));
    EXPECT_EQ(shared().BulletsFromPlayer, 1);
}

TEST(PlayerWeapon, AtLevelFourTheFirstBulletGoesAgainOnceBothAreDown) {
    Gun g;
    g.atLevel(4);
    g.weapon.Fire();
    g.land(g.first());
    // Landing by hand left the count at one, so it is cleared to stand for both bullets being
    // down.
    shared().BulletsFromPlayer = 0;
    g.weapon.Fire();  // no pause after the first bullet at this level
    EXPECT_TRUE(g.flying(g.first()));
}

TEST(PlayerWeapon, ShotsAreSilentWhenSoundsAreOff) {
    for (bool sounds : {true, false}) {
        Gun g;
        // Set once the weapon already exists, so the setting has to be read after that for both
        // rounds to pass.
        shared().sounds = sounds;
        g.weapon.Fire();
        EXPECT_EQ(g.weapon.BulletFired->playing(), sounds);
        EXPECT_TRUE(g.flying(g.first()));
    }
}

TEST(PlayerWeapon, TheBulletIsTurnedToFlyTheWayTheImageFaces) {
    struct Case {
        float imageZ;
        engine::Vec3 flight;  // direction after one physics step
    };
    // The half turn about y mirrors the image, so a z of 90 flies toward positive x, where a plain
    // quarter turn would point toward negative x.
    const Case cases[] = {{0, {0, 1, 0}}, {90, {1, 0, 0}}, {180, {0, -1, 0}}, {270, {-1, 0, 0}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "image turned " << c.imageZ);
        Gun g;
        g.tank.child(0)->transform().setLocalEulerAngles({0, 180, c.imageZ});
        g.weapon.Fire();
        engine::Vec3 start = g.first().transform().position();
        // No frame has run since Fire, so the bullet must already stand at the muzzle.
        EXPECT_NEAR((start - g.weapon.gun->transform().position()).length(), 0, 1e-3);
        g.world.runFrame(0.02);
        engine::Vec3 moved = g.first().transform().position() - start;
        EXPECT_NEAR(moved.x, c.flight.x * 9.6f, 1e-3);  // 480 units a second for 0.02 s
        EXPECT_NEAR(moved.y, c.flight.y * 9.6f, 1e-3);
    }
}

TEST(PlayerWeapon, AnImageTurnedOffTheFourFacingsKeepsTheBulletsLastTurn) {
    Gun g;
    g.tank.child(0)->transform().setLocalEulerAngles({0, 180, 90});
    g.weapon.Fire();
    g.land(g.first());
    g.seconds(0.3);
    // 45 matches none of the four facings, so the second shot leaves the bullet with the 90 from
    // the first.
    g.tank.child(0)->transform().setLocalEulerAngles({0, 180, 45});
    g.weapon.Fire();
    EXPECT_TRUE(
        engine::approxEqual(g.first().transform().rotation(), engine::Quat::euler(0, 0, 90)));
}
