/*
 * Checks how World changes scenes. Scenes are registered under an index with a function that
 * builds their objects; loadSceneNow builds one on the spot, while loadScene only asks for one,
 * and runFrame carries the request out before it returns. An index nobody registered leaves no
 * load pending.
 */
#include <gtest/gtest.h>

#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;

namespace {
class Loader : public Component {
public:
    int target = 0;
    bool loadNow = false;
    void onFrame() override {
        if (loadNow) {
            // Cleared before the request: the component sits on an object that survives the load,
            // so a flag left set would ask again in the next frame.
            loadNow = false;
            world().loadScene(target);
        }
    }
};
}  // namespace

TEST(Scenes, ALoadReplacesTheSceneAtTheEndOfTheFrameAndKeepsSurvivors) {
    World world;
    world.scenes().add(0, {"first", [](World& w) { w.create("first-object"); }});
    world.scenes().add(1, {"second", [](World& w) { w.create("second-object"); }});
    world.loadSceneNow(0);
    Object& keeper = world.create("keeper");
    keeper.setSurvivesSceneLoad(true);
    auto& loader = keeper.add<Loader>();
    // A Ref rather than a pointer, because it turns false once the object is gone and can still be
    // tested after the load.
    Ref<Object> first = world.find("first-object")->ref();

    testing_support::runFor(world, 0.5);
    EXPECT_NEAR(world.time().timeSinceSceneLoad(), 0.5, 1e-6);

    loader.target = 1;
    loader.loadNow = true;
    world.runFrame(1.0 / 60);
    EXPECT_FALSE(first);
    EXPECT_EQ(world.sceneIndex(), 1);
    EXPECT_NE(world.find("second-object"), nullptr);
    EXPECT_EQ(world.find("keeper"), &keeper);
    EXPECT_NEAR(world.time().timeSinceSceneLoad(), 0.0, 1e-9);
}

TEST(Scenes, AnUnknownIndexIsRefusedWithALogLine) {
    World world;
    testing_support::LogCapture log;
    world.loadScene(7);
    EXPECT_FALSE(world.sceneLoadPending());
    EXPECT_TRUE(log.contains("no scene with build index 7"));
}
