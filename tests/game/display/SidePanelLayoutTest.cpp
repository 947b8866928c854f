#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"
#include "game/display/SidePanelLayout.h"

using namespace engine;

namespace {

// Where the panel stands in the level camera's view, in world units, in both layouts.
struct Placed {
    Rect view;
    float standardLeft, bigRight, top, bottom;
    float orthoSize;
};

Placed LayOut(int w, int h, float levelSize) {
    World world;
    world.graphics().setScreenSize(w, h);
    Object& main = world.create("Main Camera");
    main.transform().setPosition({416, 416, 0});
    auto& level = main.add<Camera>();
    level.orthoSize = levelSize;
    auto& panel = world.create("HUD Camera").add<Camera>();
    panel.orthoSize = 50;
    auto& layout = panel.object().add<game::SidePanelLayout>();
    layout.levelCamera = refOf(&level);
    layout.panelCamera = refOf(&panel);
    layout.Fit();
    Rect view = level.worldView(static_cast<float>(w), static_cast<float>(h));
    const Rect& v = panel.viewport;
    return {view,
            view.x + v.x * view.w,
            view.x + (v.x + v.w) * view.w,
            view.y + (v.y + v.h) * view.h,
            view.y + v.y * view.h,
            panel.orthoSize};
}

}  // namespace

// The panel stands right of the bezel, below the speaker, and its big place (70 units to
// the right, with the field) still ends inside the screen, on every common shape.
TEST(SidePanelLayout, ThePanelFitsBesideTheFieldInBothLayouts) {
    struct Case {
        int w, h;
        float levelSize;
    };
    for (Case c : {Case{1280, 720, 450},
                   {1024, 768, 610},
                   {1080, 720, 540},
                   {1280, 800, 500},
                   {1440, 720, 450},
                   {1560, 720, 450}}) {
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
        Placed p = LayOut(c.w, c.h, c.levelSize);
        EXPECT_NEAR(p.standardLeft, 856 + 20, 0.1f) << "just right of the bezel";
        EXPECT_LE(p.bigRight, p.view.xMax() - 20 + 0.1f);
        EXPECT_NEAR(p.top, p.view.yMax() - 150, 0.1f) << "below the speaker";
        EXPECT_GT(p.bottom, p.view.y);
        EXPECT_FLOAT_EQ(p.orthoSize, 110) << "the panel's own units are kept";
    }
    // Where the room allows it the panel is shown at the level camera's scale.
    Placed wide = LayOut(1950, 720, 450);
    EXPECT_NEAR(wide.top - wide.bottom, 220, 0.1f);
}
