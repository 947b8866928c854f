/*
 * Checks what a bullet does to itself, to the list of explosions and to the count of the player's
 * shots when it touches something or leaves the view. Shots builds a bullet and any kind of thing
 * it can touch. The two table tests call the handlers directly through check, one for the start of
 * a contact and one for its staying, because the same object can get a different answer in each.
 * The other tests mostly run the world, so that physics steps bring the contacts about and move
 * the bullets.
 */
#include "game/combat/BulletController.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/object/Object.h"
#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BulletTrigger.h"
#include "game/combat/WallTrigger.h"
#include "game/content/Layers.h"
#include "game/enemies/AIMovement.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"
#include "tests/support/PlayField.h"

using game::shared;
using testing_support::PlayField;

namespace {

enum class Owner { Player, Enemy };

// What the touched object is.
enum class Other {
    Bullet,
    Enemy,
    // Shielded kinds differ from the plain ones only in the invul flag, and Steel differs from
    // Brick only in isInvulnarable.
    ShieldedEnemy,
    Bonus,
    Player,
    ShieldedPlayer,
    Brick,
    Steel,
    Border
};

// The templates build nothing, as the tests only need the name to tell which explosion was made.
// They live as long as the program because the triggers keep plain pointers to them.
const engine::Template kWallBlow{"wallBlow", nullptr};
const engine::Template kBlowPlayer{"blowPlayer", nullptr};
const engine::Template kBlowForBullet{"blowforBullet", nullptr};

struct Shots : PlayField {
    // The turn is in degrees about z: 0 flies down, 90 to the right, 180 up. Shooting does not
    // touch BulletsFromPlayer, so a test that looks at the count has to set it itself.
    engine::Object& shoot(Owner owner, engine::Vec3 at = {100, 100, 28}, float turn = 0) {
        engine::Object& b = world.create("bullet");
        b.setTag("Bullet");
        b.setLayer(game::layers::kBullet);
        b.add<engine::TriggerBox>(engine::Vec2{8, 8});
        auto& c = b.add<game::BulletController>();
        c.AIOwner = owner == Owner::Enemy;
        c.playerOwner = owner == Owner::Player;
        auto& t = b.add<game::BulletTrigger>();
        t.wallBlow = &kWallBlow;
        t.blowPlayer = &kBlowPlayer;
        t.blowforBullet = &kBlowForBullet;
        b.transform().setPosition(at);
        b.transform().setEulerAngles({0, 0, turn});
        return b;
    }

    engine::Object& thing(Other kind, engine::Vec3 at = {100, 100, 30}) {
        engine::Object& o = world.create("touched");
        o.transform().setPosition(at);
        o.add<engine::TriggerBox>(engine::Vec2{32, 32});
        // Tag, layer and component are set together for each kind, so that the touched object
        // looks the same to the handler whichever of them it asks for.
        switch (kind) {
            case Other::Bullet:
                o.setTag("Bullet");
                o.setLayer(game::layers::kBullet);
                o.add<game::BulletController>();
                break;
            case Other::Enemy:
            case Other::ShieldedEnemy:
                o.setTag("Enemy");
                o.setLayer(game::layers::kEnemy);
                o.add<game::AIMovement>().invul = kind == Other::ShieldedEnemy;
                break;
            case Other::Bonus:
                o.setTag("Bonus");
                o.setLayer(game::layers::kBonus);
                break;
            case Other::Player:
            case Other::ShieldedPlayer:
                o.setTag("Player");
                o.setLayer(game::layers::kPlayer);
                o.add<game::PlayerController>().invul = kind == Other::ShieldedPlayer;
                break;
            case Other::Brick:
            case Other::Steel:
                o.setTag("wall");
                o.setLayer(game::layers::kWall);
                o.add<game::WallTrigger>().isInvulnarable = kind == Other::Steel;
                break;
            case Other::Border:
                // The border has no tag; its layer is all that marks it.
                o.setLayer(game::layers::kBorder);
                break;
        }
        return o;
    }

    // Both bullets gone at once, with no explosion, and the player's count back down.
    static void expectBothVanishedQuietly(const engine::Object& mine,
                                          const engine::Object& theirs) {
        EXPECT_FALSE(mine.activeSelf());
        EXPECT_FALSE(theirs.activeSelf());
        EXPECT_TRUE(shared().blowList.empty());
        EXPECT_EQ(shared().BulletsFromPlayer, 0);
    }

    // Strips the "(Clone)" that instantiating adds, so "wallBlow(Clone)" gives "wallBlow". Every
    // name in the list must end that way, since the length is cut without looking.
    std::string lastBlow() const {
        if (shared().blowList.empty()) return "none";
        std::string name = shared().blowList.back()->name();
        return name.substr(0, name.size() - std::string("(Clone)").size());
    }
};

// Two active flags are needed because a bullet can go in two ways: at once inside the handler
// (false, false), or at the end of the frame (true, false), which leaves it active for further
// contacts until then.
struct ContactCase {
    const char* what;
    Other other;
    Owner owner;
    bool activeAtOnce;  // right after the handler
    bool activeAfter;   // after the end of the frame
    const char* blow;   // the explosion made, or "none"
    int countAfter;     // BulletsFromPlayer, from 1
};

// Runs one row in a field of its own, so that no explosion or count carries over from the row
// before.
void check(const ContactCase& c, bool stay) {
    SCOPED_TRACE(c.what);
    Shots s;
    engine::Object& bullet = s.shoot(c.owner, {500, 500, 28});
    engine::Object& other = s.thing(c.other, {0, 700, 30});  // out of reach: no real contact
    // Starting from 1 makes a countdown visible: 0 afterwards means that the handler took the shot
    // off, 1 that it left the count alone.
    shared().BulletsFromPlayer = 1;
    auto& trigger = *bullet.get<game::BulletTrigger>();
    if (stay)
        trigger.onContactStay(other);
    else
        trigger.onContactBegin(other);
    EXPECT_EQ(bullet.activeSelf(), c.activeAtOnce);
    EXPECT_EQ(s.lastBlow(), c.blow);
    EXPECT_EQ(shared().BulletsFromPlayer, c.countAfter);
    // Lets a removal that waits for the end of the frame happen before the second look.
    s.frames(1);
    EXPECT_EQ(bullet.activeSelf(), c.activeAfter);
}

}  // namespace

TEST(BulletContact, WhenAContactBegins) {
    // Enemy bullets leave the count at 1 in every row. The bonus row is the odd one: the player's
    // bullet flies on, yet its shot is already counted down. Shields only let the bullet through
    // at this point.
    const ContactCase cases[] = {
        {"another bullet", Other::Bullet, Owner::Player, false, false, "none", 0},
        {"enemy tank, enemy bullet", Other::Enemy, Owner::Enemy, true, true, "none", 1},
        {"shielded enemy, player's bullet", Other::ShieldedEnemy, Owner::Player, true, true, "none",
         1},
        {"enemy tank, player's bullet", Other::Enemy, Owner::Player, true, false, "blowforBullet",
         0},
        {"bonus, player's bullet", Other::Bonus, Owner::Player, true, true, "none", 0},
        {"bonus, enemy bullet", Other::Bonus, Owner::Enemy, true, true, "none", 1},
        {"the player, own bullet", Other::Player, Owner::Player, true, true, "none", 1},
        {"shielded player, enemy bullet", Other::ShieldedPlayer, Owner::Enemy, true, true, "none",
         1},
        {"the player, enemy bullet", Other::Player, Owner::Enemy, true, false, "blowPlayer", 1},
        {"brick, player's bullet", Other::Brick, Owner::Player, true, false, "wallBlow", 0},
        {"steel, enemy bullet", Other::Steel, Owner::Enemy, true, false, "blowforBullet", 1},
        {"border, player's bullet", Other::Border, Owner::Player, true, false, "blowforBullet", 0},
    };
    for (const ContactCase& c : cases)
        check(c, false);
}

TEST(BulletContact, WhileAContactStays) {
    // What differs from the start of a contact: the shielded player now ends an enemy bullet with
    // an explosion, and an enemy tank or steel removes the bullet at once. The unshielded player
    // and brick still wait for the end of the frame.
    const ContactCase cases[] = {
        {"another bullet", Other::Bullet, Owner::Enemy, false, false, "none", 1},
        {"shielded player, enemy bullet", Other::ShieldedPlayer, Owner::Enemy, false, false,
         "blowforBullet", 1},
        {"shielded player, own bullet", Other::ShieldedPlayer, Owner::Player, true, true, "none",
         1},
        {"the player, own bullet", Other::Player, Owner::Player, true, true, "none", 1},
        {"the player, enemy bullet", Other::Player, Owner::Enemy, true, false, "blowPlayer", 1},
        {"enemy tank, player's bullet", Other::Enemy, Owner::Player, false, false, "blowforBullet",
         0},
        {"brick, enemy bullet", Other::Brick, Owner::Enemy, true, false, "wallBlow", 1},
        {"steel, player's bullet", Other::Steel, Owner::Player, false, false, "blowforBullet", 0},
        {"bonus, player's bullet", Other::Bonus, Owner::Player, true, true, "none", 0},
    };
    for (const ContactCase& c : cases)
        check(c, true);
}

TEST(BulletContact, ExplosionsAppearAtTheBulletTurnedLikeItAndAreListed) {
    Shots s;
    // Bullet and steel stand far apart, and the bullet is turned, so the explosion's place and
    // angle can only have come from the bullet.
    engine::Object& bullet = s.shoot(Owner::Player, {123, 45, 28}, 90);
    bullet.get<game::BulletTrigger>()->onContactBegin(s.thing(Other::Steel, {0, 700, 30}));
    ASSERT_EQ(shared().blowList.size(), 1u);
    engine::Object& blow = *shared().blowList[0];
    EXPECT_TRUE(engine::approxEqual(blow.transform().position(), {123, 45, 28}));
    EXPECT_TRUE(engine::approxEqual(blow.transform().rotation(), engine::Quat::euler(0, 0, 90)));
}

TEST(BulletContact, TwoBulletsMeetingHeadOnBothVanishWithoutAnExplosion) {
    Shots s;
    engine::Object& mine = s.shoot(Owner::Player, {100, 100, 28}, 180);  // flies up
    engine::Object& theirs = s.shoot(Owner::Enemy, {100, 160, 28}, 0);   // flies down
    shared().BulletsFromPlayer = 1;
    // The centres start 60 apart, and 8 x 8 boxes touch once that has shrunk to 8, so the bullets
    // need real flight and a real contact here.
    s.seconds(0.1);
    Shots::expectBothVanishedQuietly(mine, theirs);
}

// Closing at 19.2 to 25.6 units a step, two 8 x 8 bullets can pass the 16 units in which
// they overlap between two steps; they must meet at every starting gap all the same.
TEST(BulletContact, BulletsClosingHeadOnMeetAtEveryGapAndBothSpeeds) {
    for (float mySpeed : {60.f, 80.f})
        for (float theirSpeed : {60.f, 80.f})
            for (int gap = 180; gap < 200; ++gap) {
                SCOPED_TRACE("speeds " + std::to_string(mySpeed) + " and " +
                             std::to_string(theirSpeed) + ", gap " + std::to_string(gap));
                Shots s;
                float y = 100 + static_cast<float>(gap);
                engine::Object& mine = s.shoot(Owner::Player, {100, 100, 28}, 180);  // flies up
                engine::Object& theirs = s.shoot(Owner::Enemy, {100, y, 28}, 0);     // down
                mine.get<game::BulletController>()->bulletSpeed = mySpeed;
                theirs.get<game::BulletController>()->bulletSpeed = theirSpeed;
                shared().BulletsFromPlayer = 1;
                // Long enough for the slowest pair: 960 units a second close 288 in 0.3 s, more
                // than the widest gap of 199.
                s.seconds(0.3);
                Shots::expectBothVanishedQuietly(mine, theirs);
            }
}

TEST(BulletContact, AnEnemyBulletOnTheShieldedPlayerGoesOnTheSecondStep) {
    Shots s;
    s.thing(Other::ShieldedPlayer, {100, 100, 30});
    engine::Object& theirs = s.shoot(Owner::Enemy, {100, 100, 28});
    // A bullet at speed 0 stays on the tank, so the second step sees the same contact go on.
    theirs.get<game::BulletController>()->bulletSpeed = 0;
    s.world.runFrame(0.02);  // the first physics step: the contact begins
    EXPECT_TRUE(theirs.activeSelf());
    EXPECT_TRUE(shared().blowList.empty());
    s.world.runFrame(0.02);  // the second: it stays
    EXPECT_FALSE(theirs.activeSelf());
    EXPECT_EQ(s.lastBlow(), "blowforBullet");
}

TEST(BulletContact, EachPhysicsStepOfAFrameCanLeaveAnExplosion) {
    Shots s;
    s.thing(Other::Player, {100, 100, 30});  // a tank that does not die of it
    engine::Object& theirs = s.shoot(Owner::Enemy, {100, 100, 28});
    theirs.get<game::BulletController>()->bulletSpeed = 0;
    // 0.065 s hold three whole steps of 0.02 s: the contact begins in the first and stays in the
    // other two. The bullet is only put away at the end of the frame, so each step still finds it
    // active and adds an explosion.
    s.world.runFrame(0.065);  // three physics steps in one frame
    EXPECT_EQ(shared().blowList.size(), 3u);
    EXPECT_FALSE(theirs.activeSelf());
}

// The floor matters because one shot can be counted down twice: a bonus takes it off the count
// while the bullet flies on, and leaving the view does so again. Both paths are tried here from 0.
TEST(BulletContact, ThePlayersCountNeverDropsBelowZero) {
    Shots s;
    engine::Object& mine = s.shoot(Owner::Player);
    shared().BulletsFromPlayer = 0;
    mine.get<game::BulletTrigger>()->onContactBegin(s.thing(Other::Bonus, {0, 700, 30}));
    mine.get<game::BulletController>()->onLeftView();
    EXPECT_EQ(shared().BulletsFromPlayer, 0);
}

TEST(BulletFlight, BulletsFlyAlongTheirOwnDownAxisAtEightUnitsPerSpeedPoint) {
    for (float speed : {60.f, 80.f}) {
        Shots s;
        engine::Object& b = s.shoot(Owner::Enemy, {400, 400, 28}, 90);  // -y turned to +x
        b.get<game::BulletController>()->bulletSpeed = speed;
        s.world.runFrame(0.5);
        // The half second is cut to 1/3 s, which holds 16 whole steps of 0.02 s, hence 0.32 s.
        // Speed 60 covers 60 * 8 * 0.32 = 153.6 units and speed 80 covers 204.8.
        EXPECT_NEAR(b.transform().position().x - 400, speed * 8 * 0.32f, 0.5f)
            << "0.32 s: a frame counts 1/3 s at most";
        EXPECT_NEAR(b.transform().position().y, 400, 1e-3);
    }
}

TEST(BulletFlight, ABulletLeavingTheViewIsPutAwayAndCountedDown) {
    Shots s;
    engine::Object& camera = s.world.create("camera");
    // The size is half the view's height, so with the camera at the origin the upper edge is at y
    // 100, 50 units above the bullet's start.
    camera.add<engine::Camera>().orthoSize = 100;
    s.world.graphics().sprites().add({"dot", "none", {0, 0, 8, 8}});
    engine::Object& mine = s.shoot(Owner::Player, {0, 50, 28}, 180);  // flies up, out at y 100
    mine.add<engine::SpriteRenderer>(s.world.graphics().sprite("dot"));
    shared().BulletsFromPlayer = 1;
    // The first look comes while the bullet is still inside the view, so its removal later cannot
    // be put down to the start.
    s.seconds(0.05);
    EXPECT_TRUE(mine.activeSelf());
    s.seconds(0.15);
    EXPECT_FALSE(mine.activeSelf());
    EXPECT_EQ(shared().BulletsFromPlayer, 0);
}
