#include "engine/backend/sdl/SdlLayerCache.h"

#include <gtest/gtest.h>

#include <functional>

#include "SoftwareTarget.h"
#include "engine/backend/png/Png.h"
#include "engine/backend/sdl/FontFinder.h"
#include "engine/backend/sdl/SdlDrawer.h"
#include "engine/backend/sdl/SdlTextRenderer.h"
#include "engine/backend/sdl/SdlTextureCache.h"
#include "engine/render/DrawList.h"
#include "engine/storage/Resources.h"

namespace {

using engine::Color;
using engine::Color32;
using engine::SdlLayerCache;
using Kind = SdlLayerCache::Span::Kind;

constexpr int kTile = SdlLayerCache::kTile;

struct SpanCase {
    const char* name;
    // The alpha of the pixel at x, y of a picture of two by two tiles.
    std::function<Uint32(int, int)> alpha;
    std::vector<SdlLayerCache::Span> spans;
};

TEST(SdlLayerCacheSpans, TilesAreCopiedOrBlendedByWhatTheyHold) {
    const int side = 2 * kTile;
    const SpanCase cases[] = {
        {"opaque everywhere: one copy",
         [](int, int) { return 255u; },
         {{{0, 0, side, side}, Kind::Solid}}},
        {"clear everywhere: nothing", [](int, int) { return 0u; }, {}},
        {"opaque on the right: one column",
         [](int x, int) { return x >= kTile ? 255u : 0u; },
         {{{kTile, 0, kTile, side}, Kind::Solid}}},
        {"an opaque pixel in a clear tile: that tile blended",
         [](int x, int y) { return x == 3 && y == 40 ? 255u : 0u; },
         {{{0, kTile, kTile, kTile}, Kind::Blended}}},
        {"opaque but the top right tile: rows joined where they can be",
         [](int x, int y) { return x >= kTile && y < kTile ? 0u : 255u; },
         {{{0, 0, kTile, kTile}, Kind::Solid}, {{0, kTile, side, kTile}, Kind::Solid}}},
    };
    for (const SpanCase& c : cases) {
        std::vector<Uint32> pixels;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels.push_back(c.alpha(x, y) << 24 | (0x336600u + static_cast<Uint32>(x)));
        std::vector<SdlLayerCache::Span> spans;
        EXPECT_TRUE(SdlLayerCache::FindSpans(pixels, side, side, spans)) << c.name;
        EXPECT_EQ(spans, c.spans) << c.name;
    }
    // One see-through pixel and the picture cannot be kept exactly.
    std::vector<Uint32> pixels(static_cast<size_t>(side * side), 0xff336699u);
    pixels[70] = 0x80336699u;
    std::vector<SdlLayerCache::Span> spans;
    EXPECT_FALSE(SdlLayerCache::FindSpans(pixels, side, side, spans));
}

TEST(SdlLayerCacheSpans, TilesOfOneOpaqueColourAreFilledWithIt) {
    const int side = 2 * kTile;
    constexpr Uint32 kGround = 0xff000000u, kWall = 0xffb04010u;
    struct PlainCase {
        const char* name;
        std::function<Uint32(int, int)> pixel;
        std::vector<SdlLayerCache::Span> spans;
    };
    const PlainCase cases[] = {
        {"one colour everywhere: one fill",
         [](int, int) { return kGround; },
         {{{0, 0, side, side}, Kind::Plain, kGround}}},
        {"two colours, left and right: a fill each",
         [](int x, int) { return x < kTile ? kGround : kWall; },
         {{{0, 0, kTile, side}, Kind::Plain, kGround},
          {{kTile, 0, kTile, side}, Kind::Plain, kWall}}},
        {"a pixel of another colour: its tile copied, the fills not joined across it",
         [](int x, int y) { return x == 40 && y == 3 ? kWall : kGround; },
         {{{0, 0, kTile, kTile}, Kind::Plain, kGround},
          {{kTile, 0, kTile, kTile}, Kind::Solid},
          {{0, kTile, side, kTile}, Kind::Plain, kGround}}},
        {"one colour with clear pixels: blended, not filled",
         [](int x, int) { return x == 5 ? 0u : kWall; },
         {{{0, 0, kTile, side}, Kind::Blended}, {{kTile, 0, kTile, side}, Kind::Plain, kWall}}},
    };
    for (const PlainCase& c : cases) {
        std::vector<Uint32> pixels;
        for (int y = 0; y < side; ++y)
            for (int x = 0; x < side; ++x)
                pixels.push_back(c.pixel(x, y));
        std::vector<SdlLayerCache::Span> spans;
        EXPECT_TRUE(SdlLayerCache::FindSpans(pixels, side, side, spans)) << c.name;
        EXPECT_EQ(spans, c.spans) << c.name;
    }
}

// A picture drawn with its layers kept against the same pictures drawn straight: the window
// must show the same pixels, frame after frame, as the layers are kept, changed and kept
// again.
class KeptLayers : public ::testing::Test {
protected:
    static constexpr int kSize = 96;

    void SetUp() override {
        std::vector<Color32> solid(16, Color32{200, 120, 40, 255}), edged;
        for (int i = 0; i < 16; ++i)
            edged.push_back(i % 4 == 0   ? Color32{0, 0, 0, 0}
                            : i % 4 == 1 ? Color32{250, 250, 250, 128}
                                         : Color32{30, 160, 220, 255});
        // Trees: opaque leaves with holes, nothing in between.
        std::vector<Color32> holed;
        for (int i = 0; i < 16; ++i)
            holed.push_back(i % 3 == 0 ? Color32{0, 0, 0, 0} : Color32{20, 140, 30, 255});
        folder.writePng("Pics/solid", 4, 4, solid);
        folder.writePng("Pics/edged", 4, 4, edged);
        folder.writePng("Pics/holed", 4, 4, holed);
        names = {"Pics/solid", "Pics/edged", "Pics/holed"};
        for (Side* s : {&straight, &kept})
            s->textures.setResources(&resources);
        straight.drawer.keepLayers(false);
    }

    struct Side {
        enginetest::SoftwareTarget target{kSize, kSize};
        engine::SdlTextureCache textures{target.renderer()};
        engine::SdlTextRenderer texts{target.renderer(), engine::FontFinder::standard()};
        engine::SdlDrawer drawer{target.renderer(), textures, texts};
    };

    engine::DrawList frame() const {
        engine::DrawList list;
        list.width = list.height = kSize;
        list.textures = &names;
        return list;
    }
    static void square(engine::DrawList& list, int texture, float x, float y, float side, int layer,
                       Color color = Color::white()) {
        engine::DrawQuad q;
        q.texture = texture;
        q.source = {0, 0, 4, 4};
        q.corners[0] = {x, y};
        q.corners[1] = {x + side, y};
        q.corners[2] = {x + side, y + side};
        q.corners[3] = {x, y + side};
        q.color = color;
        list.layer = layer;
        list.add(q);
        list.layer = 0;
    }
    // Draws the list both ways and counts the pixels that differ.
    int differences(const engine::DrawList& list, engine::Letterbox box) {
        straight.drawer.draw(list, box);
        kept.drawer.draw(list, box);
        int differ = 0;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                const Color32 a = straight.target.pixel(x, y), b = kept.target.pixel(x, y);
                differ += a.r != b.r || a.g != b.g || a.b != b.b;
            }
        return differ;
    }

    enginetest::TempFolder folder;
    engine::PngDecoder pictures;
    engine::Resources resources{folder.path(), &pictures};
    std::vector<std::string> names;
    Side straight, kept;
};

TEST_F(KeptLayers, TheWindowShowsWhatDrawingStraightShows) {
    const engine::Letterbox whole{kSize, kSize, kSize, kSize};
    // A field: a black ground with walls (layer 1), a tank that moves over it, trees with
    // see-through edges above the tank (layer 2), a frame with a hole above all (layer 3).
    auto scene = [&](float tankX, bool wallStands, Color treeTint) {
        engine::DrawList list = frame();
        list.layer = 1;
        list.add(engine::DrawClear{{0, 0, kSize, kSize}, Color::black()});
        list.layer = 0;
        if (wallStands) square(list, 0, 40, 40, 16, 1);
        square(list, 0, 10, 60, 8, 1);
        square(list, 1, tankX, 44, 12, 0);
        square(list, 2, 30, 30, 24, 2, treeTint);
        for (float x : {0.f, 80.f})
            square(list, 0, x, 0, 16, 3);
        return list;
    };
    const Color faded{1, 1, 1, 0.5f};
    struct Step {
        const char* what;
        float tankX;
        bool wallStands;
        Color treeTint;
        size_t kept;  // layers copied from their pictures after the step
    };
    const Step steps[] = {
        {"first picture: drawn straight", 20, true, Color::white(), 0},
        {"the same again: kept and copied", 21, true, Color::white(), 3},
        {"copied while the tank moves under the trees", 34, true, Color::white(), 3},
        {"a wall shot away: drawn again", 36, false, Color::white(), 2},
        {"kept once more", 38, false, Color::white(), 3},
        {"trees faded: drawn straight", 40, false, faded, 2},
        {"faded trees cannot be kept exactly", 42, false, faded, 2},
    };
    for (const Step& s : steps) {
        EXPECT_EQ(differences(scene(s.tankX, s.wallStands, s.treeTint), whole), 0) << s.what;
        EXPECT_EQ(kept.drawer.layers().keptCount(), s.kept) << s.what;
    }
    EXPECT_EQ(kept.drawer.layers().layerCount(), 3u);
    // A window of another size letterboxes the picture: kept again at that size.
    const engine::Letterbox wide{kSize, kSize / 2, kSize, kSize};
    EXPECT_EQ(differences(scene(44, false, faded), wide), 0) << "letterboxed";
    EXPECT_EQ(differences(scene(44, false, faded), wide), 0) << "letterboxed, kept";
    // A layer that is no longer drawn is let go.
    engine::DrawList bare = frame();
    square(bare, 0, 0, 0, 8, 0);
    EXPECT_EQ(differences(bare, whole), 0);
    EXPECT_EQ(kept.drawer.layers().layerCount(), 0u);
}

// The ground is kept only where the frame over it leaves it uncovered; once a piece of the
// frame goes, what was under it must show again.
TEST_F(KeptLayers, ALayerUnderAnOpaqueFrameShowsAgainWhereTheFrameOpens) {
    const engine::Letterbox whole{kSize, kSize, kSize, kSize};
    auto scene = [&](bool rightPiece, float tankX) {
        engine::DrawList list = frame();
        list.layer = 1;
        list.add(engine::DrawClear{{0, 0, kSize, kSize}, Color::black()});
        list.layer = 0;
        square(list, 0, 70, 40, 16, 1);  // a wall under the frame's right piece
        square(list, 0, 40, 40, 8, 1);   // one in the hole
        square(list, 1, tankX, 36, 12, 0);
        const float pieces[][2] = {{0, 0}, {32, 0}, {64, 0}, {0, 32}, {0, 64}, {32, 64}, {64, 64}};
        for (const auto& at : pieces)
            square(list, 0, at[0], at[1], 32, 3);
        if (rightPiece) square(list, 0, 64, 32, 32, 3);
        return list;
    };
    struct Step {
        const char* what;
        bool rightPiece;
        size_t kept;
    };
    const Step steps[] = {
        {"first picture: drawn straight", true, 0},
        {"kept, the ground only inside the hole", true, 2},
        {"copied", true, 2},
        {"the frame's right piece gone: the ground drawn again", false, 0},
        {"kept again, with the wall beside the hole", false, 2},
        {"the piece back: both drawn straight", true, 0},
        {"kept once more", true, 2},
    };
    float tankX = 34;
    for (const Step& s : steps) {
        EXPECT_EQ(differences(scene(s.rightPiece, tankX += 1), whole), 0) << s.what;
        EXPECT_EQ(kept.drawer.layers().keptCount(), s.kept) << s.what;
    }
}

// A picture that only a kept layer draws is given back, and decoded again when the layer must
// be drawn again; one that is also drawn straight stays.
TEST_F(KeptLayers, APictureOnlyAKeptLayerDrawsIsGivenBackUntilTheLayerChanges) {
    const engine::Letterbox whole{kSize, kSize, kSize, kSize};
    auto scene = [&](float frameX, float tankX) {
        engine::DrawList list = frame();
        square(list, 0, 0, 0, 32, 1);  // the solid picture: in the layer and under the tank
        square(list, 0, tankX, 50, 12, 0);
        square(list, 2, frameX, 40, 32, 1);  // the holed picture: only in the layer
        return list;
    };
    struct Step {
        const char* what;
        float frameX;
        bool holedLoaded;
    };
    const Step steps[] = {
        {"first picture: drawn straight", 40, true},
        {"kept: the holed picture given back", 40, false},
        {"copied", 40, false},
        {"the layer changed: decoded again", 44, true},
        {"kept again", 44, false},
    };
    float tankX = 10;
    for (const Step& s : steps) {
        EXPECT_EQ(differences(scene(s.frameX, tankX += 2), whole), 0) << s.what;
        EXPECT_EQ(kept.textures.loaded(2), s.holedLoaded) << s.what;
        EXPECT_TRUE(kept.textures.loaded(0)) << s.what;
    }
}

TEST_F(KeptLayers, ALayerSplitByWhatIsDrawnInsideItKeepsEachPartInItsPlace) {
    const engine::Letterbox whole{kSize, kSize, kSize, kSize};
    for (float x : {10.f, 12.f, 14.f}) {
        engine::DrawList list = frame();
        square(list, 0, 0, 0, 48, 1);
        square(list, 1, x, 10, 40, 0);  // over the first part, under the second
        square(list, 1, 30, 20, 40, 1);
        EXPECT_EQ(differences(list, whole), 0) << "tank at " << x;
    }
    EXPECT_EQ(kept.drawer.layers().layerCount(), 2u) << "one picture for each part";
}

}  // namespace
