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
template <int Size>
class KeptLayersOf : public ::testing::Test {
protected:
    static constexpr int kSize = Size;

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

class KeptLayers : public KeptLayersOf<96> {};
// Large enough to be kept in several parts (SdlLayerCache::kBandRows).
class KeptLargeLayers : public KeptLayersOf<320> {};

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
        {"a wall shot away: drawn again where it stood, into its kept picture", 36, false,
         Color::white(), 3},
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

TEST(SdlLayerCacheParts, TheLargestPictureHasAColumnOfItsOwnAndTheRestGoesInBands) {
    enginetest::SoftwareTarget target{8, 8};
    SdlLayerCache cache{target.renderer()};
    SdlLayerCache::Layer layer;
    layer.bounds = {100, 0, 600, 300};
    struct PartsCase {
        const char* name;
        SDL_Rect largest;             // in the layer's picture
        std::vector<SDL_Rect> uncut;  // copies no part may cut
        std::vector<SDL_Rect> parts;
    };
    const PartsCase cases[] = {
        {"in the middle: its column on the tiles, then bands left and right",
         {150, 10, 200, 280},
         {},
         {{128, 0, 224, 300},
          {0, 0, 128, 128},
          {0, 128, 128, 128},
          {0, 256, 128, 44},
          {352, 0, 248, 128},
          {352, 128, 248, 128},
          {352, 256, 248, 44}}},
        {"past the left edge: its column and bands right of it",
         {-10, 0, 100, 300},
         {},
         {{0, 0, 96, 300}, {96, 0, 504, 128}, {96, 128, 504, 128}, {96, 256, 504, 44}}},
        {"no picture (fills alone): bands of the whole",
         {0, 0, 0, 0},
         {},
         {{0, 0, 600, 128}, {0, 128, 600, 128}, {0, 256, 600, 44}}},
        {"copies that may not be cut: the column widened, a band lengthened, both on the tiles",
         {150, 10, 200, 280},
         {{0, 120, 50, 20}, {100, 50, 40, 20}},
         {{96, 0, 256, 300},
          {0, 0, 96, 160},
          {0, 160, 96, 128},
          {0, 288, 96, 12},
          {352, 0, 248, 128},
          {352, 128, 248, 128},
          {352, 256, 248, 44}}},
    };
    for (const PartsCase& c : cases) {
        const std::vector<SDL_Rect> parts = cache.parts(layer, c.largest, c.uncut);
        ASSERT_EQ(parts.size(), c.parts.size()) << c.name;
        for (size_t i = 0; i < parts.size(); ++i)
            EXPECT_TRUE(SDL_RectEquals(&parts[i], &c.parts[i])) << c.name << ", part " << i;
    }
}

// A frame with a hole over a field, pieces scaled across the parts' edges, and a row of
// small icons on it that go one by one: kept in parts and drawn again where an icon goes,
// the window shows what drawing straight shows.
TEST_F(KeptLargeLayers, ALayerKeptInPartsAndDrawnAgainWhereItChangesShowsWhatDrawingStraightShows) {
    const engine::Letterbox whole{kSize, kSize, kSize, kSize};
    auto scene = [&](int icons, float tankX, bool hole) {
        engine::DrawList list = frame();
        list.layer = 1;
        list.add(engine::DrawClear{{0, 0, kSize, kSize}, Color::black()});
        list.layer = 0;
        square(list, 0, 120, 120, 16, 1);
        square(list, 1, tankX, 150, 12, 0);
        // Plates scaled by a third over the bands' edges, the frame (largest) over the middle.
        for (float y : {0.f, 107.f, 213.f}) {
            square(list, 0, 0, y, 106.7f, 3);
            square(list, 0, 245.3f, y, 74.7f, 3);
        }
        square(list, 2, 61.3f, 20.3f, 184.f, 3);
        if (!hole) square(list, 0, 130, 130, 40, 3);
        for (int i = 0; i < icons; ++i)
            square(list, 1, 260.f + 12.f * static_cast<float>(i % 4), 40.f + 12.f * (i / 4.f), 9,
                   3);
        return list;
    };
    struct Step {
        const char* what;
        int icons;
        bool hole;
        size_t kept;
        bool frameLoaded;  // the frame's picture, drawn in the console alone
    };
    const Step steps[] = {
        {"first picture: drawn straight", 8, true, 0, true},
        {"kept in parts: the frame's picture given back", 8, true, 2, false},
        {"an icon gone: drawn again there alone", 7, true, 2, false},
        {"another", 6, true, 2, false},
        {"the hole filled, its tiles no longer clear: drawn straight", 6, false, 0, true},
        {"kept again", 6, false, 2, false},
    };
    float tankX = 100;
    for (const Step& s : steps) {
        EXPECT_EQ(differences(scene(s.icons, tankX += 3, s.hole), whole), 0) << s.what;
        EXPECT_EQ(kept.drawer.layers().keptCount(), s.kept) << s.what;
        EXPECT_EQ(kept.textures.loaded(2), s.frameLoaded) << s.what;
    }
}

}  // namespace
