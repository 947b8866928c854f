// What the bot sees of the walls from their objects, frame after frame: the parts that go,
// the parts that come back, and a base wall that turns to steel without being switched.
#include "game/autoplay/BotFieldView.h"

#include <gtest/gtest.h>

#include "engine/object/Object.h"
#include "game/combat/WallTrigger.h"
#include "game/world/Cells.h"
#include "game/world/SharedState.h"
#include "tests/support/LevelWorld.h"

namespace {

// A base wall cell at (5, 8) as the level builds it: the cell's object and its four parts.
// Only the base's walls turn to steel and back.
struct WallWorld : testing_support::LevelWorld {
    WallWorld() {
        SetMap();
        game::shared().map.set(8, 5, game::cells::kBaseWall);
        engine::Object& cell = world.create("Brick");
        cell.transform().setPosition({32.f * 5, 32.f * 8, 0});
        for (int k = 0; k < 4; ++k) {
            engine::Object& part = world.create("Part", &cell);
            part.setTag("wall");
            auto& trigger = part.add<game::WallTrigger>();
            if (k == 0) first = &trigger;
            parts[k] = &part;
        }
        game::shared().allObject.push_back(cell.ref());
    }
    // Into two views taking turns, as the bot sees: each keeps what it saw two frames ago.
    game::BotFieldView Look() {
        game::BotFieldView& view = views[now];
        now = 1 - now;
        game::BotFieldView::See(view, world, lookup, nullptr, 0);
        return view;
    }
    game::BotFieldView views[2];
    int now = 0;
    game::LevelLookup lookup;
    engine::Object* parts[4] = {};
    game::WallTrigger* first = nullptr;
};

}  // namespace

TEST(BotFieldView, FollowsTheWallPartsFromFrameToFrame) {
    WallWorld level;
    EXPECT_EQ(level.Look().parts(5, 8), game::BotFieldView::kAllParts);
    EXPECT_EQ(level.Look().parts(5, 8), game::BotFieldView::kAllParts);  // nothing changed
    level.parts[1]->setActive(false);
    EXPECT_EQ(level.Look().parts(5, 8), 0xD);
    level.parts[1]->setActive(true);
    level.parts[2]->setActive(false);
    EXPECT_EQ(level.Look().parts(5, 8), 0xB);
    // Another object switched on and off (a bullet, an explosion) leaves the walls as they
    // stand, and a part switched in the same frame is still seen.
    engine::Object& other = level.world.create("Bullet");
    other.setActive(false);
    EXPECT_EQ(level.Look().parts(5, 8), 0xB);
    other.setActive(true);
    level.parts[0]->setActive(false);
    EXPECT_EQ(level.Look().parts(5, 8), 0xA);
    level.parts[0]->setActive(true);
    EXPECT_EQ(level.Look().parts(5, 8), 0xB);
    // A fortified wall resists bullets though no part was switched on or off.
    EXPECT_FALSE(level.Look().steelParts(5, 8));
    level.first->isInvulnarable = true;
    EXPECT_TRUE(level.Look().steelParts(5, 8));
    // Views of the same walls are known to be the same; a copy with a part shot away is not.
    const game::BotFieldView seen = level.Look();
    EXPECT_TRUE(level.Look().SameWallsAs(seen));
    game::BotFieldView shot = seen;
    shot.setParts(5, 8, 0x8);
    EXPECT_FALSE(shot.SameWallsAs(seen));
    EXPECT_FALSE(seen.SameWallsAs(shot));
    // A part that goes for good is gone from the view.
    level.world.destroy(*level.parts[3]);
    level.Frames(1);
    EXPECT_EQ(level.Look().parts(5, 8), 0x3);
}
