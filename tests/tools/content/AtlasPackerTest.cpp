#include "tools/content/AtlasPacker.h"

#include <gtest/gtest.h>

using namespace tools;

namespace {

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
    sprites[1].hasPivot = true;
    sprites[1].pivotX = 0.25f;
    std::string problem;
    auto atlas = AtlasPacker::pack(sprites, "t.png", {}, problem);
    ASSERT_TRUE(atlas) << problem;
    EXPECT_EQ(atlas->manifest,
              "brickfire-atlas 1\ntexture t.png\nppu 1\n"
              "sprite wide 0 0 60 8\nsprite dot 62 0 2 2 0.25 0.5\n");
    EXPECT_EQ(atlas->texture.at(59, 7), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(atlas->texture.at(60, 0).a, 0);  // padding
    EXPECT_EQ(atlas->texture.at(63, 1), (Color32{0, 0, 255, 255}));
}

TEST(AtlasPacker, PlacementsNeverOverlapAndKeepThePadding) {
    std::vector<AtlasPlacement> items;
    for (int i = 0; i < 60; ++i)
        items.push_back({"s" + std::to_string(i), 0, 0, 8 + (i * 37) % 90, 8 + (i * 53) % 70});
    int height = AtlasPacker::place(items, 256, 2);
    ASSERT_GT(height, 0);
    for (size_t a = 0; a < items.size(); ++a) {
        EXPECT_LE(items[a].x + items[a].w, 256);
        EXPECT_LE(items[a].y + items[a].h, height);
        for (size_t b = a + 1; b < items.size(); ++b) {
            const auto &p = items[a], &q = items[b];
            EXPECT_TRUE(p.x + p.w + 2 <= q.x || q.x + q.w + 2 <= p.x || p.y + p.h + 2 <= q.y ||
                        q.y + q.h + 2 <= p.y)
                << p.name << " and " << q.name;
        }
    }
}

TEST(AtlasPacker, RefusesWhatDoesNotFit) {
    std::string problem;
    EXPECT_FALSE(
        AtlasPacker::pack({art("huge", 600, 600, {1, 1, 1, 255})}, "t.png", {2, 2, 1024}, problem));
    EXPECT_NE(problem.find("do not fit in 1024 x 1024"), std::string::npos);
}
