/*
 * Runs the wall, water and explosion code inside a simulated level and checks the state it leaves.
 * The wall fixture builds one brick, one steel and two base cells, then moves a single bullet onto
 * a chosen part and steps physics, so each hit passes through the real triggers. Assertions then
 * read the cell's parts, the shared grid and the recorded sounds, which accumulate over a test.
 * The terrain tests set up their own world and advance game time instead.
 */
#include <gtest/gtest.h>

#include "engine/audio/Audio.h"
#include "engine/object/Template.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/SpriteRenderer.h"
#include "game/combat/BlowDestroyer.h"
#include "game/combat/BorderTrigger.h"
#include "game/combat/BulletController.h"
#include "game/combat/Wall.h"
#include "game/combat/WallCleanse.h"
#include "game/combat/WallTrigger.h"
#include "game/combat/Water.h"
#include "tests/support/GameWorld.h"

namespace {

using game::shared;
using testing_support::EmptyLevel;
using testing_support::GameWorld;
using testing_support::Put;

// A brick cell at (0, 0), steel at (2, 0), base walls at (4, 0) and (5, 0).
class WallTest : public GameWorld {
protected:
    void SetUp() override {
        std::vector<std::string> level = EmptyLevel();
        Put(level, 0, 0, '#');
        Put(level, 0, 2, '@');
        Put(level, 0, 4, 'b');
        Put(level, 0, 5, 'b');
        WritePicture(1, level);
        OpenLevel(1, "1", [this](engine::World& w) {
            for (const char* tag : {"BrickHitted", "InvulBrickHitted"}) {
                engine::Object& sound = w.create(tag);
                sound.setTag(tag);
                sound.add<engine::AudioSource>().clip = tag;
            }
            engine::Object& border = w.create("Border Left");
            border.setLayer(game::layers::kBorder);
            border.transform().setPosition({-16, 416, 0});
            // The box is centred on the object, so it spans x from -32 to 0 and its right side is
            // the field's left edge.
            border.add<engine::TriggerBox>(engine::Vec2{32, 896}, engine::Vec2{}, true);
            border.add<game::BorderTrigger>();
            engine::Object& b = w.create("Bullet");
            b.setTag("Bullet");
            b.setLayer(game::layers::kBullet);
            // Parked far outside the field, the bullet touches nothing until a test moves it.
            b.transform().setPosition({-500, -500, 28});
            b.add<engine::TriggerBox>(engine::Vec2{4, 4});
            bullet = &b.add<game::BulletController>();
        });
        Step();  // every part has run its first step
    }

    // Matches on x alone, so it finds the right cell only because the fixture puts everything in
    // row 0; column 5, for example, is x = 160. A cell that was shot away is still found, as it is
    // deactivated but stays in the list.
    engine::Object& Cell(int column) {
        for (const auto& ref : shared().allObject)
            if (ref && ref->transform().position().x == 32.f * static_cast<float>(column))
                return *ref;
        throw std::runtime_error("no cell there");
    }
    engine::Object& Part(int column, int k) { return *Cell(column).child(static_cast<size_t>(k)); }

    // The bullet touches part k of the cell in `column` for one physics step, then leaves.
    void Hit(int column, int k, bool byPlayer = true) {
        // The two owner flags are kept opposite, so a hit belongs either to the player or to the
        // AI.
        bullet->playerOwner = byPlayer;
        bullet->AIOwner = !byPlayer;
        engine::Vec3 at = Part(column, k).transform().position();
        bullet->transform().setPosition({at.x, at.y, 28});
        Step();
        // Leaving and stepping again ends the contact, so the next hit, even on the same part,
        // starts as a new one.
        bullet->transform().setPosition({-500, -500, 28});
        Step();
    }

    // Not owned: the world holds the bullet, and the pointer is set while SetUp opens the level.
    game::BulletController* bullet = nullptr;
};

TEST_F(WallTest, ABrickCellLosesOnePartPerHitAndLeavesTheGridAtTheFourth) {
    game::WallCleanse* cell = Cell(0).get<game::WallCleanse>();
    for (int k = 0; k < 3; ++k) {
        Hit(0, k);
        EXPECT_FALSE(Part(0, k).activeSelf());
        // k counts from 0, so the first hit leaves 3 parts and the third leaves 1.
        EXPECT_EQ(cell->wallsAlive, 3 - k);
        EXPECT_EQ(shared().map.at(0, 0), 1) << "a damaged cell still blocks";
        EXPECT_TRUE(Cell(0).activeSelf());
    }
    Hit(0, 3);
    EXPECT_EQ(cell->wallsAlive, 0);
    EXPECT_EQ(shared().map.at(0, 0), 0);
    EXPECT_FALSE(Cell(0).activeSelf());
}

TEST_F(WallTest, OnlyTheTopLevelPlayersBulletClearsSteel) {
    struct Case {
        bool byPlayer;
        int tankLevel;
        bool clears;
    };
    // The clearing case must stay last, because all four share one steel cell and nothing restores
    // it between them.
    for (const Case& c :
         {Case{true, 3, false}, Case{false, 4, false}, Case{true, 1, false}, Case{true, 4, true}}) {
        SCOPED_TRACE(std::to_string(c.byPlayer) + " level " + std::to_string(c.tankLevel));
        shared().playerTankLevel = c.tankLevel;
        Hit(2, 1, c.byPlayer);
        EXPECT_EQ(shared().map.at(0, 2), c.clears ? 0 : 2);
        EXPECT_EQ(Cell(2).activeSelf(), !c.clears);
        EXPECT_TRUE(Part(2, 1).activeSelf()) << "a steel part is never shot away on its own";
        // Steel goes as a whole cell, so the count of living parts stays at 4 even when the cell
        // is cleared.
        EXPECT_EQ(Cell(2).get<game::WallCleanse>()->wallsAlive, 4);
    }
}

TEST_F(WallTest, HitsRingTheirOwnSound) {
    Hit(0, 0);
    EXPECT_EQ(sounds.played, std::vector<std::string>{"BrickHitted"});
    Hit(2, 0);
    EXPECT_EQ(sounds.played, (std::vector<std::string>{"BrickHitted", "InvulBrickHitted"}));
    // x = -20 lies inside the border's span of -32 to 0, away from every wall cell, so only the
    // border can ring.
    bullet->transform().setPosition({-20, 300, 28});  // into the field's edge
    Step();
    EXPECT_EQ(sounds.played.size(), 3u);
    EXPECT_EQ(sounds.played.back(), "InvulBrickHitted");
}

TEST_F(WallTest, FortifiedBaseWallsComeBackAsSteelAndTurnBackToBreakableBrick) {
    const engine::Sprite* steel = world.graphics().sprite(game::art::kSteelPart);
    game::Wall* wall = shared().baseTexture[0].get();
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(Part(4, 0).get<engine::SpriteRenderer>()->sprite, nullptr) << "brick: no steel look";
    // One part is shot away first, so that the loop below also proves that fortifying restores
    // missing parts.
    Hit(4, 0);
    ASSERT_FALSE(Part(4, 0).activeSelf());

    wall->SetState(true);
    for (int k = 0; k < 4; ++k) {
        EXPECT_TRUE(Part(4, k).activeSelf());
        EXPECT_EQ(Part(4, k).get<engine::SpriteRenderer>()->sprite, steel);
        EXPECT_TRUE(Part(4, k).get<game::WallTrigger>()->isInvulnarable);
    }
    // The player's tank level is not raised here, so the hit cannot clear the fortified cell.
    Hit(4, 1);
    EXPECT_TRUE(Part(4, 1).activeSelf()) << "steel holds";

    wall->SetState(false);
    EXPECT_EQ(Part(4, 1).get<engine::SpriteRenderer>()->sprite, nullptr);
    Hit(4, 1);
    EXPECT_FALSE(Part(4, 1).activeSelf()) << "brick again";
    EXPECT_TRUE(Part(5, 0).activeSelf()) << "the other base wall is untouched";
}

// The flag on the wall and those on its parts are separate. Here only the wall's changes, and the
// parts still count as steel.
TEST_F(WallTest, SetStateOnTheSteelCellChangesOnlyItsFlag) {
    game::Wall* wall = Cell(2).get<game::Wall>();
    wall->SetState(false);
    EXPECT_FALSE(wall->isInvulnarable);
    EXPECT_TRUE(Part(2, 0).get<game::WallTrigger>()->isInvulnarable);
}

TEST_F(WallTest, SetPositionOnMatrixWritesTheBaseWallCodeBack) {
    // Cleansing zeroes the cell's grid entry, so the 5 read afterwards can only come from
    // SetPositionOnMatrix.
    Cell(4).get<game::WallCleanse>()->Cleanse();
    EXPECT_EQ(shared().map.at(0, 4), 0);
    Cell(4).get<game::WallCleanse>()->SetPositionOnMatrix();
    EXPECT_EQ(shared().map.at(0, 4), 5);
}

class TerrainTest : public GameWorld {};

TEST_F(TerrainTest, WaterScrollsItsTextureOnGameTime) {
    std::vector<std::string> level = EmptyLevel();
    Put(level, 3, 3, 'W');
    WritePicture(1, level);
    OpenLevel(1);
    // The water is the level's only cell, hence index 0, and its first child carries both the
    // scroller and the renderer.
    engine::Object& surface = *shared().allObject[0]->child(0);
    RunSeconds(0.5);
    // The offset grows by one per second of game time, so half a second gives 0.5.
    EXPECT_NEAR(surface.get<game::Water>()->uvOffset.x, 0.5f, 1e-3f);
    EXPECT_NEAR(surface.get<engine::SpriteRenderer>()->textureOffset->x, 0.5f, 1e-3f);
    // With time scale 0 another half second must add nothing, which shows that the scroll follows
    // scaled time.
    world.time().setTimeScale(0);
    RunSeconds(0.5);
    EXPECT_NEAR(surface.get<game::Water>()->uvOffset.x, 0.5f, 1e-3f);
}

TEST_F(TerrainTest, AnExplosionEndsItselfAfterTwoSecondsWithItsSoundIfAllowed) {
    for (bool loud : {false, true}) {
        SCOPED_TRACE(loud);
        engine::Object& blow = world.create("Blow");
        // The reference turns empty when the object is destroyed, so it can be tested after the
        // plain C++ reference has become invalid.
        engine::Ref<engine::Object> held = blow.ref();
        auto& sound = blow.add<engine::AudioSource>();
        sound.clip = loud ? "loud" : "quiet";
        auto& destroyer = blow.add<game::BlowDestroyer>();
        // Both fields are set before the first step, since the sound is already expected right
        // after it.
        destroyer.permissionSoundAIDie = loud;
        destroyer.SoundDieAI = engine::refOf(&sound);
        Step();
        EXPECT_EQ(sounds.heard(sound.clip), loud);
        // Together with the step above this stays just short of two seconds; the 0.2 below carries
        // it past.
        RunSeconds(1.9);
        ASSERT_TRUE(held);
        EXPECT_TRUE(blow.activeSelf());
        RunSeconds(0.2);
        EXPECT_FALSE(held);  // gone, not kept hidden
    }
}

// A level can go on for hours: what its explosions leave behind must not grow with them.
TEST_F(TerrainTest, ExplosionsLeaveNothingBehindOnALevelThatGoesOn) {
    engine::Template blowTemplate("Blow",
                                  [](engine::Object& root) { root.add<game::BlowDestroyer>(); });
    // Taken before any explosion, this is the count the world must return to after 300 of them.
    const size_t before = world.objectCount();
    for (int second = 0; second < 60; ++second) {
        for (int i = 0; i < 5; ++i)
            game::PlaceExplosion(world, blowTemplate, {}, engine::Quat::identity());
        RunSeconds(1);
    }
    // Outlasts the two-second life of the final batch, placed a second before the loop ended.
    RunSeconds(2.1);
    EXPECT_EQ(world.objectCount(), before);
    // Fifteen is three batches of five: those placed zero, one and two seconds before the last
    // placement. A list that was never pruned would hold 300.
    EXPECT_LE(game::shared().blowList.size(), 15u);  // at most those of the last two seconds
}

}  // namespace
