// The cartridge opening of the level chooser: its labels, and its moves frame by frame, on
// the level screen and on small fixtures of its own.
#include <gtest/gtest.h>

#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/render/ui/Canvas.h"
#include "game/frontend/CameraOnCartridge.h"
#include "game/frontend/WaitTillCameraOnCartridge.h"
#include "game/frontend/WorldColours.h"
#include "game/world/SharedState.h"
#include "tests/support/LevelScreen.h"
#include "tests/support/WorldHelpers.h"

namespace {

using game::shared;
using testing_support::LevelScreen;

TEST(CartridgeOpening, TheLabelsShowTheWorldsInTheirColours) {
    struct Case {
        const char* world;
        int left, centre, right;
    };
    for (Case c : {Case{"1", 2, 1, 3}, Case{"2", 1, 2, 3}, Case{"3", 2, 3, 4}, Case{"4", 3, 4, 5},
                   Case{"5", 3, 5, 4}}) {
        SCOPED_TRACE(c.world);
        LevelScreen s(1280, 720);
        // The one-digit name becomes the world number, "3" giving 3, and the last argument opens
        // the screen as the chooser, with no level picked. A new screen for each case keeps the
        // cases apart.
        s.Open(c.world[0] - '0', 0, false);
        const auto& opening = s.Get<game::WaitTillCameraOnCartridge>("ScriptStartCartridgeMove");
        const engine::WorldText* labels[3] = {opening.frstC.get(), opening.scndC.get(),
                                              opening.thrdC.get()};
        // Same order as the label pointers: left, centre, right, with the world being played in
        // the centre.
        const int expected[3] = {c.left, c.centre, c.right};
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(labels[i]->text, std::to_string(expected[i]));
            EXPECT_EQ(labels[i]->color, game::WorldColour(expected[i]));
        }
    }
    EXPECT_EQ(game::WorldColour(1), (engine::Color{1, 0.557f, 0, 1}));
    EXPECT_EQ(game::WorldColour(2), (engine::Color{0.9f, 0.02f, 1, 1}));
    EXPECT_FALSE(game::WorldLabels("0")) << "another world keeps the scene's labels";
}

// Chooser mode: the game runs again, the cartridge camera takes over; after 0.5 s the
// cartridge drops 50 units a frame down to 575 above the main camera; 0.5 s and a frame later
// the camera glides down 15 units a frame, and the main camera, with the UI, is back.
TEST(CartridgeOpening, TheCartridgeDropsAndTheCameraGlidesBackToTheConsole) {
    LevelScreen s(1280, 720);
    s.world.time().setTimeScale(0);  // as left by "another world" in a paused menu
    s.Open(2, 0, false);
    const auto& opening = s.Get<game::WaitTillCameraOnCartridge>("ScriptStartCartridgeMove");
    engine::Camera& main = *opening.mainCam->get<engine::Camera>();
    engine::Object& cartridgeCam = s.Named("Cartridge Camera");
    const engine::Canvas& ui = s.Get<engine::Canvas>("Canvas");
    engine::Object& cartridge = s.Named("Cartridge");
    EXPECT_EQ(s.world.time().timeScale(), 1);
    EXPECT_FALSE(main.object().activeSelf());
    EXPECT_FALSE(ui.shown()) << "the UI is the main camera's";
    float startY = cartridge.transform().position().y;
    // The two waits lie on either side of the 0.5 s delay: nothing has moved at 0.45 s, and at
    // 0.55 s the drop is under way but not finished.
    s.Seconds(0.45);
    EXPECT_EQ(cartridge.transform().position().y, startY) << "not yet";
    s.Seconds(0.1);
    // The stop is relative to the main camera, so it is worked out here and not written as a fixed
    // height.
    float stop = main.transform().position().y + game::CameraOnCartridge::kStopAbove;
    float y = cartridge.transform().position().y;
    ASSERT_LT(y, startY);
    s.Frames(1);
    // The last step is cut short at the stop: from 30 units above it, the cartridge drops 30 and
    // not 50.
    EXPECT_FLOAT_EQ(cartridge.transform().position().y, std::max(y - 50, stop));
    // The cartridge camera goes down with the cartridge, so the two share one height during the
    // drop.
    EXPECT_FLOAT_EQ(cartridgeCam.transform().position().y, cartridge.transform().position().y);
    s.Seconds(0.3);
    EXPECT_FLOAT_EQ(cartridge.transform().position().y, stop) << "it stands in the console";
    float camY = cartridgeCam.transform().position().y;
    // The drop ended somewhere in the 0.3 s before, so these 0.4 s still lie within the half
    // second of rest; the 0.2 s that follow carry the time past it.
    s.Seconds(0.4);
    EXPECT_FLOAT_EQ(cartridgeCam.transform().position().y, camY) << "it waits half a second";
    s.Seconds(0.2);
    EXPECT_LT(cartridgeCam.transform().position().y, camY);
    EXPECT_TRUE(opening.AnimatorObject->get<engine::Animator>()->enabled())
        << "the label flashes by now";
    // Long enough for the rest of the glide: 575 units at 15 a frame are 39 frames.
    s.Seconds(1);
    EXPECT_TRUE(main.object().activeSelf());
    EXPECT_FALSE(cartridgeCam.activeInHierarchy());
    // Not an equality, because whole steps of 15 need not land on the main camera's height: 39 of
    // them make 585 and end 10 below it.
    EXPECT_LE(cartridgeCam.transform().position().y, main.transform().position().y);
    EXPECT_TRUE(ui.shown() && s.Find("menuChangeLevel"));
}

// A small stage: the two cameras and a cartridge.
struct Stage {
    // The main camera stands at 100, which puts the cartridge's stop at 100 + 575 = 675. The two
    // cameras differ in size and viewport, so their easing can be measured. The script is wired
    // last, when both cameras and the cartridge exist.
    explicit Stage(float cartridgeY) {
        engine::Object& m = world.create("Main");
        m.transform().setPosition({0, 100, 0});
        main = &m.add<engine::Camera>();
        main->orthoSize = 450;
        engine::Object& c = world.create("Cartridge Camera");
        c.transform().setPosition({0, cartridgeY, 0});
        cam = &c.add<engine::Camera>();
        cam->orthoSize = 250;
        cam->viewport = {0, 0.2f, 1, 0.6f};
        cartridge = &world.create("Cartridge");
        cartridge->transform().setPosition({0, cartridgeY, 100});
        moves = &world.create("Moves").add<game::CameraOnCartridge>();
        moves->mainCam = engine::refOf(main);
        moves->forCartridge = engine::refOf(cam);
        moves->Cartridge = cartridge->ref();
    }
    // A fixed frame of 0.02 s, which the expected values of the easing test are worked out from.
    void Frame() { world.runFrame(0.02); }
    engine::World world;
    // Plain pointers to what the world holds; they are valid as long as the stage, whose world
    // they point into.
    engine::Camera* main;
    engine::Camera* cam;
    engine::Object* cartridge;
    game::CameraOnCartridge* moves;
};

TEST(CartridgeOpening, ACartridgeAlreadyDownStartsTheFinalMoveAtOnce) {
    // Exactly at the stop, the limit case: the script has nothing to drop and must set started on
    // the first frame, without one step of 50 downwards.
    Stage stage(100 + 575);
    stage.Frame();
    EXPECT_TRUE(stage.moves->started);
    EXPECT_EQ(stage.cartridge->transform().position().y, 675) << "it does not move";
}

TEST(CartridgeOpening, SizeAndViewportEaseTowardTheMainCamera) {
    // High above the stop of 675, so one frame cannot end the drop and the easing is seen on its
    // own.
    Stage stage(2000);
    stage.Frame();
    // Each frame closes a share of 4 * 0.02 = 0.08 of the gap to the main camera's size: 250 + 200
    // * 0.08 = 266.
    EXPECT_NEAR(stage.cam->orthoSize, 250 + 200 * 0.02f * 4, 1e-3f);
    // The viewport has a pace of its own, 0.02 / 1.35, about 0.0148 of the way to the full screen:
    // y goes from 0.2 to about 0.197 and the height from 0.6 to about 0.606.
    float t = 0.02f / 1.35f;
    EXPECT_NEAR(stage.cam->viewport->y, 0.2f - 0.2f * t, 1e-5f);
    EXPECT_NEAR(stage.cam->viewport->h, 0.6f + 0.4f * t, 1e-5f);
    // x already has its final value, so the easing must leave it exactly at 0.
    EXPECT_EQ(stage.cam->viewport->x, 0);
}

}  // namespace
