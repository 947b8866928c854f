#include "engine/backend/sdl/SdlDrawer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "SoftwareTarget.h"
#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Resources.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::Rect;
using engine::Vec2;

// Texel x, y of the 4 x 4 test picture: every texel has its own colour.
Color32 texel(int x, int y) {
    return {static_cast<uint8_t>(40 + 50 * x), static_cast<uint8_t>(40 + 50 * y), 90, 255};
}

class SdlDrawerTest : public ::testing::Test {
protected:
    static constexpr int kSize = 64;

    void SetUp() override {
        std::vector<Color32> pixels;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                pixels.push_back(texel(x, y));
        folder.writePng("Pics/grid", 4, 4, pixels);
        folder.writePng("Pics/white", 4, 4, std::vector<Color32>(16, Color32{255, 255, 255, 255}));
        // Opaque on its right half, see-through on its left.
        std::vector<Color32> half;
        for (int i = 0; i < 16; ++i)
            half.push_back(i % 4 < 2 ? Color32{0, 0, 0, 0} : Color32{250, 250, 250, 255});
        folder.writePng("Pics/half", 4, 4, half);
        textures.setResources(&resources);
        names = {"Pics/grid", "Pics/white", "Pics/missing", "Pics/half"};
        list.width = list.height = kSize;
        list.textures = &names;
    }

    void quad(int texture, Vec2 tl, Vec2 tr, Vec2 br, Vec2 bl, Color color = Color::white()) {
        engine::DrawQuad q;
        q.texture = texture;
        q.source = {0, 0, 4, 4};
        q.corners[0] = tl;
        q.corners[1] = tr;
        q.corners[2] = br;
        q.corners[3] = bl;
        q.color = color;
        list.add(q);
    }
    void square(int texture, float x, float y, float side, Color color = Color::white()) {
        quad(texture, {x, y}, {x + side, y}, {x + side, y + side}, {x, y + side}, color);
    }
    void draw(engine::Letterbox box = {kSize, kSize, kSize, kSize}) { drawer.draw(list, box); }

    enginetest::TempFolder folder;
    engine::PngDecoder pictures;
    engine::Resources resources{folder.path(), &pictures};
    enginetest::SoftwareTarget target{kSize, kSize};
    engine::SdlTextureCache textures{target.renderer()};
    engine::SdlTextRenderer texts{target.renderer(), engine::FontFinder::standard()};
    engine::SdlDrawer drawer{target.renderer(), textures, texts};
    std::vector<std::string> names;
    engine::DrawList list;
};

// The colour at the centre of each of the 4 x 4 blocks a picture drawn at 16..48 covers.
std::vector<Color32> blocks(enginetest::SoftwareTarget& t) {
    std::vector<Color32> out;
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx)
            out.push_back(t.pixel(16 + bx * 8 + 4, 16 + by * 8 + 4));
    return out;
}

// The texel a screen point shows when the picture's corners are `c`: the point is
// c[0] + s * (c[1] - c[0]) + t * (c[3] - c[0]) for s, t in 0..1 of the source.
Color32 expectedAt(const Vec2 c[4], Vec2 p) {
    Vec2 u = c[1] - c[0], v = c[3] - c[0], d = p - c[0];
    float det = u.x * v.y - u.y * v.x;
    float s = (d.x * v.y - d.y * v.x) / det, t = (u.x * d.y - u.y * d.x) / det;
    return texel(static_cast<int>(s * 4), static_cast<int>(t * 4));
}

// Every quarter turn and mirror of the picture, as the screen shows it.
class SdlDrawerTurnTest : public SdlDrawerTest,
                          public ::testing::WithParamInterface<std::tuple<int, bool>> {};

TEST_P(SdlDrawerTurnTest, ShowsEachTexelWhereTheCornersPutIt) {
    auto [turn, mirrored] = GetParam();
    const Vec2 square[4] = {{16, 16}, {48, 16}, {48, 48}, {16, 48}};  // clockwise from the top left
    Vec2 c[4];
    for (int i = 0; i < 4; ++i)
        c[i] = square[mirrored ? (turn - i + 4) % 4 : (turn + i) % 4];
    quad(0, c[0], c[1], c[2], c[3]);
    draw();
    std::vector<Color32> want;
    for (int by = 0; by < 4; ++by)
        for (int bx = 0; bx < 4; ++bx)
            want.push_back(expectedAt(
                c, {16.f + static_cast<float>(bx) * 8 + 4, 16.f + static_cast<float>(by) * 8 + 4}));
    EXPECT_EQ(blocks(target), want);
}

INSTANTIATE_TEST_SUITE_P(Orientations, SdlDrawerTurnTest,
                         ::testing::Combine(::testing::Range(0, 4), ::testing::Bool()));

TEST_F(SdlDrawerTest, ATurnBetweenQuarterTurnsGoesThroughTriangles) {
    const Vec2 c[4] = {{32, 6}, {58, 32}, {32, 58}, {6, 32}};  // an eighth of a turn
    quad(0, c[0], c[1], c[2], c[3]);
    draw();
    // The software renderer's triangles stretch the texture by up to a texel short of its
    // far edge, so each texel may show a texel early; the axes must still be the right ones.
    for (float s : {0.125f, 0.375f, 0.625f, 0.875f}) {
        for (float t : {0.125f, 0.375f, 0.625f, 0.875f}) {
            Vec2 p = c[0] + (c[1] - c[0]) * s + (c[3] - c[0]) * t;
            Color32 got = target.pixel(static_cast<int>(p.x), static_cast<int>(p.y)),
                    want = expectedAt(c, p);
            EXPECT_TRUE(got.r == want.r || got.r + 50 == want.r)
                << s << " " << t << ": red " << int(got.r);
            EXPECT_TRUE(got.g == want.g || got.g + 50 == want.g)
                << s << " " << t << ": green " << int(got.g);
            EXPECT_EQ(got.b, want.b);
        }
    }
    EXPECT_EQ(target.pixel(32, 9), texel(0, 0));
}

TEST_F(SdlDrawerTest, AScrolledSourceOnATurnedQuadMovesByWholeTexels) {
    engine::DrawQuad q;
    q.texture = 0;
    q.source = {1.2f, 0, 2, 4};  // texel columns 1 and 2
    q.corners[0] = {48, 16};
    q.corners[1] = {48, 48};
    q.corners[2] = {16, 48};
    q.corners[3] = {16, 16};
    list.add(q);
    draw();
    EXPECT_EQ(target.pixel(40, 20), texel(1, 0));
    EXPECT_EQ(target.pixel(40, 44), texel(2, 0));
    EXPECT_EQ(target.pixel(20, 20), texel(1, 3));
}

TEST_F(SdlDrawerTest, AQuarterTurnPutsTheTopLeftTexelTopRight) {
    quad(0, {48, 16}, {48, 48}, {16, 48}, {16, 16});
    draw();
    std::vector<Color32> b = blocks(target);
    EXPECT_EQ(b[3], texel(0, 0));   // top right
    EXPECT_EQ(b[15], texel(3, 0));  // bottom right: the source's top right
    EXPECT_EQ(b[0], texel(0, 3));   // top left: the source's bottom left
}

TEST_F(SdlDrawerTest, TintAlphaFillsAndClears) {
    list.add(engine::DrawClear{{0, 0, kSize, kSize}, Color::rgb8(0, 0, 255)});
    list.add(engine::DrawClear{{0, 0, 8, 8}, Color::rgb8(0, 255, 0)});
    square(1, 16, 16, 8, {1.f, 0.5f, 0.f, 1.f});
    square(1, 32, 16, 8, {1.f, 1.f, 1.f, 0.5f});
    square(-1, 16, 32, 8, Color::rgb8(200, 10, 30));
    quad(-1, {40, 32}, {48, 34}, {48, 42}, {40, 40}, Color::rgb8(250, 250, 0));  // sheared
    draw();
    EXPECT_EQ(target.pixel(2, 2), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(target.pixel(60, 60), (Color32{0, 0, 255, 255}));
    Color32 tinted = target.pixel(20, 20);
    EXPECT_EQ(tinted.r, 255);
    EXPECT_NEAR(tinted.g, 128, 2);
    EXPECT_EQ(tinted.b, 0);
    Color32 half = target.pixel(36, 20);
    EXPECT_NEAR(half.r, 128, 2);
    EXPECT_NEAR(half.b, 255 / 2 + 128, 3);
    EXPECT_EQ(target.pixel(20, 36), (Color32{200, 10, 30, 255}));
    EXPECT_EQ(target.pixel(44, 37), (Color32{250, 250, 0, 255}));
}

TEST_F(SdlDrawerTest, SeeThroughPixelsShowWhatIsBelowUprightAndTurned) {
    list.add(engine::DrawClear{{0, 0, kSize, kSize}, Color::rgb8(0, 0, 255)});
    square(3, 8, 8, 16);
    quad(3, {48, 8}, {48, 24}, {32, 24}, {32, 8});  // a quarter turn: the see-through half on top
    engine::DrawQuad opaquePart;                    // the opaque half alone
    opaquePart.texture = 3;
    opaquePart.source = {2, 0, 2, 4};
    opaquePart.corners[0] = {8, 40};
    opaquePart.corners[1] = {24, 40};
    opaquePart.corners[2] = {24, 56};
    opaquePart.corners[3] = {8, 56};
    list.add(opaquePart);
    draw();
    EXPECT_EQ(target.pixel(10, 16), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(target.pixel(20, 16), (Color32{250, 250, 250, 255}));
    EXPECT_EQ(target.pixel(40, 10), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(target.pixel(40, 20), (Color32{250, 250, 250, 255}));
    EXPECT_EQ(target.pixel(10, 42), (Color32{250, 250, 250, 255}));
}

TEST_F(SdlDrawerTest, LetterboxBarsStayBlack) {
    list.width = list.height = 32;
    list.add(engine::DrawClear{{0, 0, 32, 32}, Color::rgb8(255, 0, 0)});
    square(1, 30, 0, 8);  // reaches past the picture's right edge
    draw(engine::Letterbox(32, 32, kSize, 32));
    EXPECT_EQ(target.pixel(15, 4), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(target.pixel(16, 10), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(target.pixel(47, 4), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(target.pixel(48, 4), (Color32{0, 0, 0, 255}));
}

TEST_F(SdlDrawerTest, TilesMeetWithoutGapsAtAnUnevenScale) {
    list.width = list.height = 40;
    list.add(engine::DrawClear{{0, 0, 40, 40}, Color::black()});
    for (int i = 0; i < 10; ++i)
        square(1, static_cast<float>(i) * 4.f, 10, 4);
    draw(engine::Letterbox(40, 40, 60, 60));  // 1.5 output pixels to a game pixel
    for (int x = 0; x < 60; ++x)
        EXPECT_EQ(target.pixel(x, 17).r, 255) << "column " << x;
}

// A broken picture fails past its header, once the texture it was decoding into is made.
TEST_F(SdlDrawerTest, AMissingOrBrokenPictureIsLeftOutAndLoggedOnce) {
    std::ifstream whole(folder.path() + "/Pics/grid.png", std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(whole), std::istreambuf_iterator<char>()};
    std::ofstream(folder.path() + "/Pics/broken.png", std::ios::binary)
        << bytes.substr(0, bytes.size() - 20);
    names.push_back("Pics/broken");
    enginetest::LogCapture log;
    square(2, 16, 16, 8);
    square(4, 48, 48, 8);
    square(0, 32, 32, 8);
    draw();
    draw();
    EXPECT_EQ(log.count("Pics/missing"), 1u);
    EXPECT_EQ(log.count("Pics/broken"), 1u);
    EXPECT_EQ(target.pixel(20, 20), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(target.pixel(52, 52), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(target.pixel(33, 33), texel(0, 0));
}

// A screen that has gone leaves its pictures behind: they are given back once no picture
// has drawn them for a while (a blink is not that long), and shown as before when they
// come back.
TEST_F(SdlDrawerTest, APictureNoLongerDrawnIsGivenBackAndShownAgainWhenItReturns) {
    auto only = [&](int texture, int times) {
        for (int i = 0; i < times; ++i) {
            list.clear();
            square(texture, 16, 16, 32);
            draw();
        }
    };
    only(0, 1);
    only(1, 10);
    EXPECT_TRUE(textures.loaded(0)) << "kept across a short gap";
    only(0, 1);
    only(1, 120);
    EXPECT_FALSE(textures.loaded(0)) << "given back after a long one";
    EXPECT_TRUE(textures.loaded(1));
    only(0, 1);
    EXPECT_TRUE(textures.loaded(0));
    std::vector<Color32> grid;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            grid.push_back(texel(x, y));
    EXPECT_EQ(blocks(target), grid);
}

// The first picture of another screen gives back what the screens before drew and it does
// not draw, before it loads its own pictures; what it draws too stays, and a picture given
// back is shown as before when a later screen draws it again.
TEST_F(SdlDrawerTest, AnotherScreenKeepsOnlyThePicturesItDraws) {
    auto screen = [&](uint64_t scene, std::initializer_list<int> drawn) {
        list.clear();
        list.scene = scene;
        float x = 0;
        for (int texture : drawn) {
            square(texture, x, 16, 16);
            x += 16;
        }
        draw();
    };
    screen(1, {0, 1, 3});
    screen(1, {1});
    EXPECT_TRUE(textures.loaded(0) && textures.loaded(3)) << "the same screen keeps them a while";
    screen(2, {1});
    EXPECT_FALSE(textures.loaded(0));
    EXPECT_FALSE(textures.loaded(3));
    EXPECT_TRUE(textures.loaded(1));
    screen(2, {1, 3});
    screen(3, {0});
    EXPECT_TRUE(textures.loaded(0));
    EXPECT_FALSE(textures.loaded(1));
    EXPECT_FALSE(textures.loaded(3));
    EXPECT_EQ(target.pixel(5, 20), texel(1, 1));
}

TEST_F(SdlDrawerTest, TextsAreRenderedOnceAndTintedWhenDrawn) {
    ASSERT_TRUE(texts.hasFont());
    engine::DrawText t;
    t.text = "HH";
    t.pixelHeight = 20;
    t.anchor = {32, 32};
    list.add(t);
    draw();
    auto ink = [&](auto pred) {
        int n = 0;
        for (int y = 20; y < 44; ++y)
            for (int x = 16; x < 48; ++x)
                n += pred(target.pixel(x, y)) ? 1 : 0;
        return n;
    };
    EXPECT_GT(ink([](Color32 c) { return c.r > 200 && c.g > 200; }), 20);
    list.texts[0].color = Color::rgb8(255, 0, 0);
    draw();
    EXPECT_GT(ink([](Color32 c) { return c.r > 200 && c.g < 30; }), 20);
    EXPECT_EQ(texts.renderCount(), 1u);
}

}  // namespace

// A large part drawn scaled is scaled by the drawer a few rows at a time and copied pixel for
// pixel: tinted, see-through, past the window's edges or within letterbox bars, drawn again,
// it shows what the renderer's own scaled copy of the whole part shows.
struct ScaledCase {
    const char* name;
    SDL_Rect part;   // of the 400 x 300 picture
    SDL_Rect place;  // in the 300 x 300 window
    Color tint;
    bool bars = false;  // a letterbox 240 pixels wide in the middle of the window
};

void PrintTo(const ScaledCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlDrawerScaledTest : public ::testing::TestWithParam<ScaledCase> {
protected:
    static constexpr int kSide = 300, kWidth = 400, kHeight = 300;

    static std::vector<Color32> picture() {
        std::vector<Color32> pixels;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                pixels.push_back({static_cast<uint8_t>(x * 7), static_cast<uint8_t>(y * 5),
                                  static_cast<uint8_t>(x * y),
                                  static_cast<uint8_t>(x % 3 == 0   ? 0
                                                       : y % 5 == 0 ? 128
                                                                    : 255)});
        return pixels;
    }

    // The whole part scaled into a texture of its own by the renderer, then copied 1:1 with
    // the tint, onto an unclipped window.
    static void drawAsTheRendererScalesIt(enginetest::SoftwareTarget& direct, const ScaledCase& c,
                                          std::vector<Color32>& pixels) {
        SDL_Renderer* r = direct.renderer();
        SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
        SDL_RenderClear(r);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            pixels.data(), kWidth, kHeight, 32, kWidth * 4, SDL_PIXELFORMAT_RGBA32);
        SDL_Texture* texture = SDL_CreateTextureFromSurface(r, surface);
        SDL_FreeSurface(surface);
        SDL_Texture* scaled = SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888,
                                                SDL_TEXTUREACCESS_TARGET, c.place.w, c.place.h);
        ASSERT_TRUE(texture && scaled);
        SDL_SetTextureScaleMode(texture, SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
        SDL_SetRenderTarget(r, scaled);
        SDL_RenderCopy(r, texture, &c.part, nullptr);
        SDL_SetRenderTarget(r, nullptr);
        const engine::Color t = c.tint;
        auto byte = [](float v) { return static_cast<Uint8>(std::lround(v * 255.f)); };
        SDL_SetTextureColorMod(scaled, byte(t.r), byte(t.g), byte(t.b));
        SDL_SetTextureAlphaMod(scaled, byte(t.a));
        SDL_SetTextureBlendMode(scaled, SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r, scaled, nullptr, &c.place);
        SDL_DestroyTexture(scaled);
        SDL_DestroyTexture(texture);
    }
};

TEST_P(SdlDrawerScaledTest, ShowsWhatTheRenderersOwnScaledCopyShows) {
    const ScaledCase& c = GetParam();
    std::vector<Color32> pixels = picture();
    enginetest::TempFolder folder;
    folder.writePng("Pics/big", kWidth, kHeight, pixels);
    engine::PngDecoder pictures;
    engine::Resources resources{folder.path(), &pictures};
    enginetest::SoftwareTarget drawn{kSide, kSide}, direct{kSide, kSide};
    engine::SdlTextureCache textures{drawn.renderer()};
    textures.setResources(&resources);
    engine::SdlTextRenderer texts{drawn.renderer(), engine::FontFinder::standard()};
    engine::SdlDrawer drawer{drawn.renderer(), textures, texts};
    std::vector<std::string> names{"Pics/big"};
    engine::DrawList list;
    const int width = c.bars ? 240 : kSide, left = (kSide - width) / 2;
    list.width = width;
    list.height = kSide;
    list.textures = &names;
    list.add(engine::DrawClear{{0, 0, static_cast<float>(width), kSide}, Color::rgb8(0, 0, 255)});
    engine::DrawQuad q;
    q.texture = 0;
    q.source = {static_cast<float>(c.part.x), static_cast<float>(c.part.y),
                static_cast<float>(c.part.w), static_cast<float>(c.part.h)};
    const float x0 = static_cast<float>(c.place.x - left), y0 = static_cast<float>(c.place.y);
    const float x1 = x0 + static_cast<float>(c.place.w), y1 = y0 + static_cast<float>(c.place.h);
    q.corners[0] = {x0, y0};
    q.corners[1] = {x1, y0};
    q.corners[2] = {x1, y1};
    q.corners[3] = {x0, y1};
    q.color = c.tint;
    list.add(q);
    for (int i = 0; i < 2; ++i)
        drawer.draw(list, engine::Letterbox(width, kSide, kSide, kSide));

    drawAsTheRendererScalesIt(direct, c, pixels);
    int differing = 0, barsTouched = 0;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x) {
            if (x < left || x >= left + width)
                barsTouched += drawn.pixel(x, y) == Color32{0, 0, 0, 255} ? 0 : 1;
            else
                differing += drawn.pixel(x, y) == direct.pixel(x, y) ? 0 : 1;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(barsTouched, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Parts, SdlDrawerScaledTest,
    ::testing::Values(
        ScaledCase{"InsideTinted", {0, 0, 70, 70}, {10, 10, 280, 280}, {1, 0.5f, 1, 1}},
        ScaledCase{"PastEveryEdge", {5, 9, 90, 80}, {-61, -45, 421, 389}, {0.38f, 0.36f, 0.4f, 1}},
        ScaledCase{"ShrunkAndFaded", {0, 0, 400, 300}, {3, 40, 293, 251}, {1, 1, 1, 0.5f}},
        ScaledCase{"AThinPartStretched", {40, 11, 3, 2}, {-20, 100, 333, 250}, {1, 1, 1, 1}},
        ScaledCase{"WithinBars", {100, 0, 90, 80}, {-7, 20, 320, 270}, {1, 1, 1, 1}, true}),
    [](const ::testing::TestParamInfo<ScaledCase>& c) { return std::string(c.param.name); });
