#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/PixelFont.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/world/World.h"
#include "tests/support/WorldHelpers.h"

using namespace engine;

namespace {
class GraphicsWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world.graphics().setScreenSize(200, 200);
        world.graphics().sprites().parseAtlas(
            "test",
            "brickfire-atlas 1\ntexture test.png\nppu 1\n"
            "sprite block 0 0 20 20\nsprite sheet 20 0 40 10 0 0\n"
            "sprite font_48 0 20 12 16\nsprite font_49 12 20 12 16\n"
            "sprite font_1055 24 20 12 16\n");
        Object& cam = world.create("camera");
        camera = &cam.add<Camera>();
        camera->orthoSize = 100;
    }
    SpriteRenderer& sprite(const char* name, const char* spriteName, Vec3 pos) {
        Object& o = world.create(name);
        o.transform().setPosition(pos);
        return o.add<SpriteRenderer>(world.graphics().sprite(spriteName));
    }
    World world;
    Camera* camera = nullptr;
};

class LeavesView : public Component {
public:
    int left = 0;
    void onLeftView() override { ++left; }
};
}  // namespace

TEST_F(GraphicsWorld, SpritesAreProjectedAndSmallerZIsDrawnOnTop) {
    sprite("trees", "block", {0, 0, 0});
    sprite("tank", "block", {50, 0, 30});
    const DrawList& list = world.graphics().buildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    // The tank (z 30) is drawn first, the trees (z 0) over it.
    EXPECT_FLOAT_EQ(list.quads[0].corners[0].x, 140.f);
    EXPECT_FLOAT_EQ(list.quads[1].corners[0].x, 90.f);
    EXPECT_FLOAT_EQ(list.quads[1].corners[0].y, 90.f);  // top left, y downwards
    EXPECT_FLOAT_EQ(list.quads[1].corners[2].y, 110.f);
    EXPECT_EQ(list.commands.front().kind, DrawCommand::Kind::Clear);
}

TEST_F(GraphicsWorld, AMirroredTurnAndANarrowingSpinShowInTheCorners) {
    auto& r = sprite("tank", "block", {0, 0, 0});
    r.transform().setEulerAngles({0, 180, 90});  // faces right, mirrored
    const DrawList& a = world.graphics().buildDrawList();
    // The picture's top (its nose) points right, mirrored: its top left lands bottom right.
    EXPECT_NEAR(a.quads[0].corners[0].x, 110.f, 1e-3f);
    EXPECT_NEAR(a.quads[0].corners[0].y, 110.f, 1e-3f);
    EXPECT_NEAR(a.quads[0].corners[1].y, 90.f, 1e-3f);  // top right lands top right
    r.transform().setEulerAngles({0, 60, 0});           // a spin about y narrows it to half
    const DrawList& b = world.graphics().buildDrawList();
    EXPECT_NEAR(std::fabs(b.quads[0].corners[1].x - b.quads[0].corners[0].x), 10.f, 1e-3f);
}

TEST_F(GraphicsWorld, TextureOffsetsPickATileAndWrapAround) {
    auto& r = sprite("sheet", "sheet", {0, 0, 0});
    r.textureScale = {0.5f, 1};
    r.textureOffset = {0.5f, 0};  // the second of two tiles
    const DrawList& a = world.graphics().buildDrawList();
    ASSERT_EQ(a.quads.size(), 1u);
    EXPECT_FLOAT_EQ(a.quads[0].source.x, 40.f);
    EXPECT_FLOAT_EQ(a.quads[0].source.w, 20.f);
    EXPECT_FLOAT_EQ(a.quads[0].corners[1].x - a.quads[0].corners[0].x,
                    40.f);  // the sprite's own width
    r.size = Vec2{20, 10};  // a sheet drawn at one tile's size
    EXPECT_FLOAT_EQ(world.graphics().buildDrawList().quads[0].corners[1].x -
                        world.graphics().buildDrawList().quads[0].corners[0].x,
                    20.f);
    r.size = std::nullopt;
    r.textureScale = {1, 1};
    r.textureOffset = {2.25f, 0};  // scrolled water: two pieces
    const DrawList& b = world.graphics().buildDrawList();
    ASSERT_EQ(b.quads.size(), 2u);
    EXPECT_FLOAT_EQ(b.quads[0].source.x, 30.f);
    EXPECT_FLOAT_EQ(b.quads[0].source.w, 30.f);
    EXPECT_FLOAT_EQ(b.quads[1].source.x, 20.f);
    EXPECT_FLOAT_EQ(b.quads[1].source.w, 10.f);
}

TEST_F(GraphicsWorld, ARendererThatLeavesEveryCameraIsToldOnce) {
    auto& r = sprite("bullet", "block", {0, 0, 0});
    auto& watcher = r.object().add<LeavesView>();
    world.runFrame(1.0 / 60);
    r.transform().setPosition({500, 0, 0});
    testing_support::runFrames(world, 3);
    EXPECT_EQ(watcher.left, 1);
    r.transform().setPosition({0, 0, 0});
    world.runFrame(1.0 / 60);
    camera->object().setActive(false);
    world.runFrame(1.0 / 60);
    EXPECT_EQ(watcher.left, 2);
}

TEST_F(GraphicsWorld, PixelTextsAreDrawnWithTheAtlasGlyphs) {
    Object& popup = world.create("popup");
    popup.transform().setPosition({0, 0, -4});
    auto& text = popup.add<WorldText>();
    text.text = "1?0";  // no glyph for "?": a gap
    text.font = "pixel";
    text.height = 32;  // twice the glyph's height
    const DrawList& list = world.graphics().buildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_TRUE(list.texts.empty());
    EXPECT_FLOAT_EQ(list.quads[0].source.x, 12.f);  // "1"
    EXPECT_FLOAT_EQ(list.quads[0].corners[0].x, 100.f - 36.f);
    EXPECT_FLOAT_EQ(list.quads[1].corners[0].x, 100.f + 12.f);
    EXPECT_FLOAT_EQ(list.quads[1].corners[2].y - list.quads[1].corners[0].y, 32.f);
    text.font = "sans";
    EXPECT_EQ(world.graphics().buildDrawList().texts.size(), 1u);
}

// "п" is two bytes of UTF-8 but one letter, drawn with the glyph of its capital "П".
TEST_F(GraphicsWorld, PixelTextsReadUtf8AndDrawSmallCyrillicLettersAsCapitals) {
    Object& label = world.create("label");
    auto& text = label.add<WorldText>();
    text.text = "п1";
    text.font = "pixel";
    text.height = 32;
    const DrawList& list = world.graphics().buildDrawList();
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FLOAT_EQ(list.quads[0].source.x, 24.f);              // "П"
    EXPECT_FLOAT_EQ(list.quads[0].corners[0].x, 100.f - 24.f);  // two letters centred
    EXPECT_FLOAT_EQ(list.quads[1].corners[0].x, 100.f);
    EXPECT_EQ(pixelTextSize(world.graphics(), "п1", 32)->x, 48.f);
    EXPECT_EQ(pixelGlyphsMissing(world.graphics(), "П 10"), "");
    EXPECT_EQ(pixelGlyphsMissing(world.graphics(), "Пé1ё"), "éё");
}

// A cached layer is drawn whole where its first member stands in the order, the camera's
// background with it; what is not in it keeps its own place around it.
TEST_F(GraphicsWorld, ACachedLayerIsDrawnTogetherWhereItsFirstMemberStands) {
    camera->cachedLayer = 1;
    sprite("ground", "block", {0, 0, 50}).cachedLayer = 1;
    sprite("water", "block", {30, 0, 50});  // not in the layer, between its members
    sprite("wall", "block", {60, 0, 40}).cachedLayer = 1;
    sprite("tank", "block", {0, 30, 30});
    sprite("trees", "block", {0, 60, 20}).cachedLayer = 2;
    const DrawList& list = world.graphics().buildDrawList();
    std::vector<int> layers;
    for (const DrawCommand& c : list.commands)
        layers.push_back(c.layer);
    // The clear, the ground and the wall; the water and the tank; the trees.
    EXPECT_EQ(layers, (std::vector<int>{1, 1, 1, 0, 0, 2}));
    ASSERT_EQ(list.quads.size(), 5u);
    EXPECT_FLOAT_EQ(list.quads[1].corners[0].x, 150.f);  // the wall, x 60
    EXPECT_FLOAT_EQ(list.quads[2].corners[0].x, 120.f);  // the water, x 30
    EXPECT_EQ(world.graphics().buildDrawList().commands.back().layer, 2) << "built anew";
}
