// Picking up a bonus and what each one does: the points and popup, the event, the
// lifetime, the time stop and its restart, the helmet, the extra life, the upgrade.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "game/bonuses/BonusStats.h"
#include "game/bonuses/BonusesManager.h"
#include "game/bonuses/BonusesTrigger.h"
#include "game/bonuses/ShieldActivate.h"
#include "game/content/BonusTemplates.h"
#include "game/player/PlayerController.h"
#include "tests/support/LevelWorld.h"

using game::shared;
using game::Types;

namespace {

// Every test gets a new level with the player's tank, a shield picture as the tank's child, and
// the manager object. The bonus, controller, shield and manager work together through the shared
// state and the pickup event, so the last test can take the manager and the shield away again.
class BonusPickupTest : public ::testing::Test {
protected:
    BonusPickupTest() {
        level.SetMap();
        player = &level.AddPlayer(8, 1);
        controller = &player->add<game::PlayerController>();
        player->add<engine::Animator>();
        engine::Object& shieldPicture = level.world.create("Shield", player);
        shieldPicture.add<engine::Animator>();
        shield = &shieldPicture.add<game::ShieldActivate>();
        level.world.create("BonusesManager").add<game::BonusesManager>();
    }

    // Puts a bonus on the field and lists it in bonusSpawned, the list the spawner's own tests
    // read as well. The world owns the object; callers only hold a reference to its trigger.
    game::BonusesTrigger& Place(Types type, engine::Vec3 at = {400, 400, 0}) {
        engine::Object& b =
            level.world.instantiate(game::BonusTemplate(type), at, engine::Quat::identity());
        shared().bonusSpawned.push_back(b.ref());
        return *b.get<game::BonusesTrigger>();
    }

    // Calls the contact handler directly, so the tank need not stand on the bonus and no physics
    // step has to run first.
    void PickUp(game::BonusesTrigger& bonus) { bonus.onContactBegin(*player); }

    testing_support::LevelWorld level;
    engine::Object* player = nullptr;
    game::PlayerController* controller = nullptr;
    game::ShieldActivate* shield = nullptr;
};

}  // namespace

TEST_F(BonusPickupTest, APickupPaysFiveHundredShowsThePointsAndLeavesTheField) {
    std::vector<Types> heard;
    auto listening = shared().OnBonusPickedUp.subscribe([&](Types t) { heard.push_back(t); });
    game::BonusesTrigger& bonus = Place(Types::Base_Defense);
    bonus.onContactBegin(*level.world.find("BonusesManager"));  // not the player: ignored
    EXPECT_EQ(shared().score, 0);
    PickUp(bonus);
    EXPECT_EQ(shared().score, 500);
    EXPECT_EQ(heard, std::vector<Types>{Types::Base_Defense});
    // The bonus is only moved far outside the field and stays active; switching it off comes
    // later, as the next test times it.
    EXPECT_TRUE(bonus.transform().position().exactlyEquals({3500, 3500, 0}));
    EXPECT_TRUE(bonus.object().activeSelf());
    engine::Object* popup = level.world.find("Score(Clone)");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->findInChildren<engine::WorldText>()->text, "500");
    // The pickup counters are indexed by type, and Base_Defense is index 0.
    EXPECT_EQ(game::bonusStats().picked[0], 1);
}

TEST_F(BonusPickupTest, AnUntouchedBonusLeavesAfterThirtySecondsAndGoesThirtyLater) {
    game::BonusesTrigger& bonus = Place(Types::Bonus_Life);
    // Both sides of each limit are probed: 29.9 s is just before the 30 s move and 30.1 s just
    // after it. The last run reaches 60.1 s, past the second 30 s.
    level.Run(29.9);
    EXPECT_TRUE(bonus.transform().position().exactlyEquals({400, 400, 0}));
    level.Run(0.2);
    EXPECT_TRUE(bonus.transform().position().exactlyEquals({3500, 3500, 0}));
    level.Run(30);
    EXPECT_FALSE(bonus.object().activeSelf());
}

TEST_F(BonusPickupTest, TimeStopIsNotBroadcastAndASecondOneRestartsTheFifteenSeconds) {
    int heard = 0;
    auto listening = shared().OnBonusPickedUp.subscribe([&](Types) { ++heard; });
    PickUp(Place(Types::Bonus_TimeStop));
    // The time stop sets its two flags without raising the event, so the subscriber must hear
    // nothing.
    EXPECT_EQ(heard, 0);
    EXPECT_TRUE(shared().timeStop);
    EXPECT_FALSE(shared().RandomPermission);
    level.Run(10);
    game::BonusesTrigger& second = Place(Types::Bonus_TimeStop);
    PickUp(second);
    // At 16 s the first stop's 15 s are over, so the time can only still stand because the second
    // pickup started the count again.
    level.Run(6);  // 16 s after the first
    EXPECT_TRUE(shared().timeStop);
    // 6 + 8.9 puts this 14.9 s after the second pickup; the 0.2 s below crosses its limit at 15.1
    // s.
    level.Run(8.9);  // 14.9 s after the second
    EXPECT_TRUE(shared().timeStop);
    level.Run(0.2);
    EXPECT_FALSE(shared().timeStop);
    EXPECT_TRUE(shared().RandomPermission);
}

TEST_F(BonusPickupTest, TwoHelmetsFiveSecondsApartShieldForTenSecondsFromTheFirst) {
    auto* shieldAnimator = shield->object().get<engine::Animator>();
    PickUp(Place(Types::Bonus_Kaska));
    EXPECT_TRUE(controller->invul);
    EXPECT_TRUE(shieldAnimator->getBool("shieldActive"));
    level.Run(5);
    PickUp(Place(Types::Bonus_Kaska));
    // 5 + 4.9 is 9.9 s after the first helmet. The next 0.2 s end the shield at 10.1 s, only 5.1 s
    // after the second one, so a second helmet does not restart the ten seconds.
    level.Run(4.9);
    EXPECT_TRUE(controller->invul);
    level.Run(0.2);
    EXPECT_FALSE(controller->invul);
    EXPECT_FALSE(shieldAnimator->getBool("shieldActive"));
}

TEST_F(BonusPickupTest, EveryLifeBonusAddsALife) {
    // Starting at 9 shows that the count goes on into two digits: 9 + 3 = 12, with no cap at 9.
    shared().playerLifes = 9;
    for (int i = 0; i < 3; ++i)
        PickUp(Place(Types::Bonus_Life));
    EXPECT_EQ(shared().playerLifes, 12);
}

TEST_F(BonusPickupTest, TheUpgradeRaisesTheTankToLevelFourAndNoFurther) {
    auto* animator = player->get<engine::Animator>();
    shared().playerTankLevel = 1;
    animator->setBool("isLevel1", true);
    PickUp(Place(Types::Bonus_UpTank));
    EXPECT_EQ(shared().playerTankLevel, 2);
    EXPECT_FALSE(animator->getBool("isLevel1"));
    EXPECT_TRUE(animator->getBool("isLevel2"));

    shared().playerTankLevel = 4;
    // The flag is cleared although the level is already 4, so the check below passes only if the
    // pickup sets it again while the level itself stays put.
    animator->setBool("isLevel4", false);
    PickUp(Place(Types::Bonus_UpTank));
    EXPECT_EQ(shared().playerTankLevel, 4);
    EXPECT_TRUE(animator->getBool("isLevel4"));
}

TEST_F(BonusPickupTest, APickupWithNobodyListeningStillPays) {
    level.world.destroy(*level.world.find("BonusesManager"));
    level.world.destroy(shield->object());
    // One frame runs after the two destroy calls, so that the pickup happens in a world without
    // the manager and the shield. Points and popup must then come from the bonus's own trigger.
    level.Frames(1);
    PickUp(Place(Types::Bonus_DestroyAI));
    EXPECT_EQ(shared().score, 500);
    EXPECT_NE(level.world.find("Score(Clone)"), nullptr);
}
