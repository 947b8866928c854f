/*
 * Checks how a game picture is fitted into a window of another shape. Letterbox centres the
 * picture and converts points between game and output coordinates, and PictureFor picks the
 * picture size for a window given the narrowest shape allowed. Expected rectangles are worked out
 * by hand in the tables.
 */
#include "engine/backend/sdl/Letterbox.h"

#include "engine/backend/Platform.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using engine::Letterbox;
using engine::RectI;
using engine::Vec2;

// The game's size, the window's size, and where the picture should land. For 1280 x 720 in 1280 x
// 1024, 304 rows are left over, so 152 go above and the picture starts at y = 152.
struct Fit {
    int gameW, gameH, outW, outH;
    RectI picture;
};

class LetterboxFit : public ::testing::TestWithParam<Fit> {};

TEST_P(LetterboxFit, CentresThePictureWithEvenBars) {
    const Fit& f = GetParam();
    Letterbox box(f.gameW, f.gameH, f.outW, f.outH);
    EXPECT_EQ(box.picture(), f.picture);
    // Corners of the game's picture land on the picture's corners, and back.
    Vec2 far = box.toOutput({static_cast<float>(f.gameW), static_cast<float>(f.gameH)});
    // The picture is in whole pixels, so an exact corner may lie up to half a pixel away.
    EXPECT_NEAR(far.x, f.picture.x + f.picture.w, 0.51f);
    EXPECT_NEAR(far.y, f.picture.y + f.picture.h, 0.51f);
    Vec2 back = box.toGame(box.toOutput({123.f, 45.f}));
    EXPECT_NEAR(back.x, 123.f, 1e-3f);
    EXPECT_NEAR(back.y, 45.f, 1e-3f);
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, LetterboxFit,
    ::testing::Values(Fit{1280, 720, 1280, 720, {0, 0, 1280, 720}},       // same
                      Fit{1280, 720, 2560, 1440, {0, 0, 2560, 1440}},     // HiDPI
                      Fit{1280, 720, 1280, 1024, {0, 152, 1280, 720}},    // taller
                      Fit{1280, 720, 1600, 720, {160, 0, 1280, 720}},     // wider
                      Fit{800, 600, 1280, 720, {160, 0, 960, 720}},       // 4:3 in 16:9
                      Fit{1440, 720, 1000, 1000, {0, 250, 1000, 500}}));  // 2:1

TEST(Letterbox, AnEmptyWindowGivesAnEmptyPictureAndNoDivisionByZero) {
    Letterbox box(1280, 720, 0, 0);
    EXPECT_EQ(box.picture(), (RectI{0, 0, 0, 0}));
    Vec2 p = box.toGame({10, 10});
    EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

// A portrait window, or any narrower than the game's narrowest picture, shows that picture
// as wide as the window; wider windows keep their own shape.
TEST(Letterbox, ANarrowWindowGetsThePictureOfTheNarrowestShape) {
    struct Case {
        int w, h;
        engine::PictureSize picture;
    };
    // 800 x 1280 is narrower than 4:3, so the height becomes 800 / (4 / 3) = 600; 1560 x 720 is
    // wider and stays as it is. A window 1 pixel wide works out at 0.75 high and must still get 1,
    // while an empty window gets an empty picture.
    for (Case c :
         {Case{800, 1280, {800, 600}}, Case{1280, 1024, {1280, 960}}, Case{1024, 768, {1024, 768}},
          Case{1560, 720, {1560, 720}}, Case{1, 1000, {1, 1}}, Case{0, 0, {0, 0}}}) {
        engine::PictureSize p = engine::PictureFor(c.w, c.h, 4.0 / 3.0);
        EXPECT_EQ(p.w, c.picture.w) << c.w << "x" << c.h;
        EXPECT_EQ(p.h, c.picture.h) << c.w << "x" << c.h;
    }
}

}  // namespace
