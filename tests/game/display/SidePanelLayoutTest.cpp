#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"
#include "game/display/SidePanelLayout.h"

using namespace engine;

namespace {
struct Layout {
    Rect viewport;
    float orthoSize;
};

Layout LayOut(int w, int h, float levelSize) {
    World world;
    world.graphics().setScreenSize(w, h);
    Object& main = world.create("Main Camera");
    main.transform().setPosition({416, 416, 0});
    auto& level = main.add<Camera>();
    level.orthoSize = levelSize;
    auto& panel = world.create("HUD Camera").add<Camera>();
    panel.orthoSize = 110;
    panel.viewport = {0.77f, 0.45f, 0.23f, 220.f / 900.f};
    auto& layout = panel.object().add<game::SidePanelLayout>();
    layout.levelCamera = refOf(&level);
    layout.panelCamera = refOf(&panel);
    world.runFrame(1.0 / 60);
    return {panel.viewport, panel.orthoSize};
}
}  // namespace

TEST(SidePanelLayout, ThePanelStandsRightOfTheFieldAndFitsOnTheScreen) {
    Layout wide = LayOut(1280, 720, 450);  // 16:9: the panel keeps its scale
    EXPECT_NEAR(wide.viewport.x, (848.f + 384.f) / 1600.f + 0.01f, 1e-4f);
    EXPECT_FLOAT_EQ(wide.orthoSize, 110);
    EXPECT_LE(wide.viewport.x + wide.viewport.w, 1.f);

    Layout square = LayOut(1024, 768, 610);  // 4:3: less room, the panel shrinks to fit
    EXPECT_GT(square.orthoSize, 110);
    EXPECT_NEAR(square.viewport.x + square.viewport.w, 1.f - 0.01f, 1e-4f);
}
