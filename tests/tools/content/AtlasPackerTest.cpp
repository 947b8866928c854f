/*
 * Packs small made-up sprites and checks the manifest text, the pages and the pixels that come
 * out. The pack tests go the whole way from art to pages, and two of them compare the manifest in
 * full, so a change of order, spacing or number format fails here. One of those manifests is also
 * parsed by the engine's sprite library, which holds writer and reader to the same format. The
 * layout step, place, is tested separately on bare rectangles.
 */
#include "tools/content/AtlasPacker.h"

#include <gtest/gtest.h>

#include "engine/render/Sprite.h"

using namespace tools;

namespace {

// Every frame has the same size and one flat colour, so a single texture pixel is enough to tell
// which sprite was drawn there.
SpriteArt art(const std::string& name, int w, int h, Color32 fill, int frames = 1) {
    SpriteArt a;
    a.name = name;
    for (int i = 0; i < frames; ++i)
        a.frames.emplace_back(w, h, fill);
    return a;
}

}  // namespace

TEST(AtlasPacker, DoublesArtPixelsAndNamesEveryRectangle) {
    std::vector<SpriteArt> sprites{art("wide", 10, 4, {255, 0, 0, 255}, 3),
                                   art("dot", 1, 1, {0, 0, 255, 255})};
    // Only this sprite sets a pivot, and only its x. The manifest then has to give both numbers,
    // with y at 0.5, while "wide" gets none.
    sprites[1].hasPivot = true;
    sprites[1].pivotX = 0.25f;
    std::string problem;
    auto atlas = AtlasPacker::pack(sprites, "t.png", {}, problem);
    ASSERT_TRUE(atlas) << problem;
    // Each "wide" frame doubles from 10 x 4 to 20 x 8, and three side by side make 60 x 8. Two
    // pixels of padding put "dot" at x = 62, where its single pixel becomes 2 x 2.
    EXPECT_EQ(atlas->manifest,
              "brickfire-atlas 1\ntexture t.png\nppu 1\n"
              "sprite wide 0 0 60 8\nsprite dot 62 0 2 2 0.25 0.5\n");
    ASSERT_EQ(atlas->pages.size(), 1u);
    const Raster& texture = atlas->pages[0].texture;
    EXPECT_EQ(texture.at(59, 7), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(texture.at(60, 0).a, 0);  // padding
    EXPECT_EQ(texture.at(63, 1), (Color32{0, 0, 255, 255}));
}

TEST(AtlasPacker, GivesLargeSpritesPagesOfTheirOwn) {
    std::vector<SpriteArt> sprites{art("small", 4, 4, {1, 2, 3, 255}),
                                   art("large", 20, 10, {9, 8, 7, 255}),
                                   art("edge", 8, 8, {4, 5, 6, 255})};
    sprites[1].hasPivot = true;
    sprites[1].pivotX = 0.75f;
    AtlasPacker::Options options;
    // The limit is 256 texture pixels and it is inclusive: "small" has 8 x 8 = 64 and stays on the
    // shared page, "edge" has 16 x 16 = 256 and moves out.
    options.ownPageFrom = 16 * 16;  // texture pixels: "edge" is just there
    std::string problem;
    auto atlas = AtlasPacker::pack(sprites, "s.png", options, problem);
    ASSERT_TRUE(atlas) << problem;
    EXPECT_EQ(atlas->manifest,
              "brickfire-atlas 1\ntexture s.png\nppu 1\nsprite small 0 0 8 8\n"
              "texture s_large.png\nsprite large 0 0 40 20 0.75 0.5\n"
              "texture s_edge.png\nsprite edge 0 0 16 16\n");
    ASSERT_EQ(atlas->pages.size(), 3u);
    EXPECT_EQ(atlas->pages[0].file, "s.png");
    EXPECT_EQ(atlas->pages[0].texture.width(), 128) << "the shared page as before";
    EXPECT_EQ(atlas->pages[1].file, "s_large.png");
    EXPECT_EQ(atlas->pages[1].texture.width(), 40) << "a page of its own is the sprite's size";
    EXPECT_EQ(atlas->pages[1].texture.height(), 20);
    EXPECT_EQ(atlas->pages[1].texture.at(39, 19), (Color32{9, 8, 7, 255}));
    EXPECT_EQ(atlas->pages[2].texture.at(0, 0), (Color32{4, 5, 6, 255}));

    // The manifest reads back as the engine reads it.
    engine::SpriteLibrary library;
    ASSERT_TRUE(library.parseAtlas("s", atlas->manifest));
    EXPECT_EQ(library.find("small")->texture, "Atlases/s");
    EXPECT_EQ(library.find("large")->texture, "Atlases/s_large");
    EXPECT_FLOAT_EQ(library.find("large")->pivot.x, 0.75f);

    // Every sprite on a page of its own: no shared page at all.
    options.ownPageFrom = 1;
    atlas = AtlasPacker::pack(sprites, "s.png", options, problem);
    ASSERT_TRUE(atlas) << problem;
    EXPECT_EQ(atlas->pages.size(), 3u);
    // rfind with position 0 tests for a prefix. With no shared page, "ppu" comes straight after
    // the header and the first texture line belongs to a sprite.
    EXPECT_EQ(atlas->manifest.rfind("brickfire-atlas 1\nppu 1\ntexture s_small.png\n", 0), 0u)
        << atlas->manifest;
}

TEST(AtlasPacker, PlacementsNeverOverlapAndKeepThePadding) {
    std::vector<AtlasPlacement> items;
    // Mixed but repeatable sizes, 8 to 97 wide and 8 to 77 high; i = 3 gives 29 x 27.
    for (int i = 0; i < 60; ++i)
        items.push_back({"s" + std::to_string(i), 0, 0, 8 + (i * 37) % 90, 8 + (i * 53) % 70});
    // place writes x and y into the items and returns the height used.
    int height = AtlasPacker::place(items, 256, 2);
    ASSERT_GT(height, 0);
    for (size_t a = 0; a < items.size(); ++a) {
        EXPECT_LE(items[a].x + items[a].w, 256);
        EXPECT_LE(items[a].y + items[a].h, height);
        for (size_t b = a + 1; b < items.size(); ++b) {
            const auto &p = items[a], &q = items[b];
            // A pair is fine when a gap of at least 2 lies between them on one axis, whichever of
            // the two comes first.
            EXPECT_TRUE(p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y ||
                        q.y + q.h + 2 <= p.y)
                << p.name << " and " << q.name;
        }
    }
}

// Doubling makes 600 into 1200, above the page limit of 1024. The limit has to hold for a sprite's
// own page too, which is what the value 1 asks for.
TEST(AtlasPacker, RefusesWhatDoesNotFitOnAPageOrOnItsOwn) {
    for (long long ownPageFrom : {0LL, 1LL}) {
        std::string problem;
        EXPECT_FALSE(AtlasPacker::pack({art("huge", 600, 600, {1, 1, 1, 255})}, "t.png",
                                       {2, 2, 1024, ownPageFrom}, problem));
        EXPECT_NE(problem.find("do not fit in 1024 x 1024"), std::string::npos) << ownPageFrom;
    }
}
