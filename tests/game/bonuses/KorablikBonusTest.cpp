// The boat: water under a tank that carries it counts as empty while they touch.
#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "engine/physics/TriggerBox.h"
#include "game/bonuses/KorablikBonus.h"
#include "game/combat/WaterClear.h"
#include "game/world/Block.h"
#include "tests/support/LevelWorld.h"

using game::shared;

// The run without the boat is the control: the same touch must then leave the map's 7 alone. With
// the boat the cell reads 0 during the touch and must be 7 again afterwards.
TEST(KorablikBonusTest, OpensTheWaterCellWhileATankWithTheBoatTouchesIt) {
    for (bool boatOn : {false, true}) {
        testing_support::LevelWorld level;
        level.SetMap();
        // The map takes row before column, while positions are x before y: row 10, column 12 is
        // the point (384, 320).
        shared().map.set(10, 12, 7);
        engine::Object& water = level.world.create("Water");
        water.setTag("Water");
        water.setLayer(game::layers::kWater);
        water.transform().setPosition({32 * 12, 32 * 10, 50});
        water.add<engine::TriggerBox>(engine::Vec2{32, 32}, engine::Vec2{16, 16}, true);
        water.add<game::Block>(7, engine::Color32{0, 88, 248, 255});
        water.add<game::WaterClear>();

        engine::Object& tank = level.world.create("Tank");
        tank.setLayer(game::layers::kEnemy);
        tank.transform().setPosition({32 * 5, 32 * 10, 30});
        // The box is centred 32 to the right of the tank's position. At column 5 it spans x 160 to
        // 224, clear of the water; at column 11 it spans 352 to 416 and covers the water's 384 to
        // 416.
        tank.add<engine::TriggerBox>(engine::Vec2{64, 64}, engine::Vec2{32, 0});
        tank.add<game::KorablikBonus>().korablikEnemyOn = boatOn;
        level.Frames(3);
        EXPECT_EQ(shared().map.at(10, 12), 7);

        tank.transform().setPosition({32 * 11, 32 * 10, 30});  // over the water
        level.Frames(3);
        EXPECT_EQ(shared().map.at(10, 12), boatOn ? 0 : 7) << boatOn;
        tank.transform().setPosition({32 * 5, 32 * 10, 30});
        level.Frames(3);
        EXPECT_EQ(shared().map.at(10, 12), 7) << boatOn;
    }
}
