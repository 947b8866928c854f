/*
 * Checks QuadCopy::fit, which takes a quad's four corners and says whether a plain rectangle copy
 * with quarter turns and a mirror can draw it. When it can, the result holds the rectangle, the
 * turns and the flip; when it cannot, the result is empty. Sheared, tapered, diagonal and flat
 * quads must all come back empty.
 */
#include "engine/backend/sdl/QuadCopy.h"

#include <gtest/gtest.h>

namespace {

using engine::QuadCopy;
using engine::Rect;
using engine::Vec2;

struct Case {
    const char* name;
    Vec2 corners[4];  // source top left, top right, bottom right, bottom left
    bool copies;
    // The rectangle before turning, around the same centre. The quarter turn covers x 20 to 30 and
    // y 5 to 25, centre 25, 15; its 20 x 10 picture unturned starts at 15, 10.
    Rect dest;
    int turns;
    // Flip and turns work together: a picture flipped top to bottom is two quarter turns plus a
    // horizontal flip. All three results are ignored when copies is false.
    bool flip;
};

class QuadCopyFit : public ::testing::TestWithParam<Case> {};

TEST_P(QuadCopyFit, FindsTheTurnAndFlip) {
    const Case& c = GetParam();
    std::optional<QuadCopy> copy = QuadCopy::fit(c.corners);
    ASSERT_EQ(copy.has_value(), c.copies);
    // A rejected quad has nothing more to compare, and reading the empty optional would be
    // undefined.
    if (!copy) return;
    EXPECT_EQ(copy->dest, c.dest);
    EXPECT_EQ(copy->quarterTurns, c.turns);
    EXPECT_EQ(copy->flipHorizontal, c.flip);
}

// A 20 x 10 picture at 10, 10 (20, 5 with its sides swapped when turned on its side).
INSTANTIATE_TEST_SUITE_P(
    Quads, QuadCopyFit,
    ::testing::Values(
        Case{"upright", {{10, 10}, {30, 10}, {30, 20}, {10, 20}}, true, {10, 10, 20, 10}, 0, false},
        Case{"mirrored", {{30, 10}, {10, 10}, {10, 20}, {30, 20}}, true, {10, 10, 20, 10}, 0, true},
        Case{"upside down",
             {{30, 20}, {10, 20}, {10, 10}, {30, 10}},
             true,
             {10, 10, 20, 10},
             2,
             false},
        Case{"flipped top to bottom",
             {{10, 20}, {30, 20}, {30, 10}, {10, 10}},
             true,
             {10, 10, 20, 10},
             2,
             true},
        // Turned clockwise: the source's top runs down the right side.
        Case{"quarter turn",
             {{30, 5}, {30, 25}, {20, 25}, {20, 5}},
             true,
             {15, 10, 20, 10},
             1,
             false},
        Case{"three quarters",
             {{20, 25}, {20, 5}, {30, 5}, {30, 25}},
             true,
             {15, 10, 20, 10},
             3,
             false},
        Case{"quarter turn mirrored",
             {{20, 5}, {20, 25}, {30, 25}, {30, 5}},
             true,
             {15, 10, 20, 10},
             3,
             true},
        Case{"snapped to whole pixels",
             {{10.4f, 9.6f}, {30.4f, 9.6f}, {30.4f, 19.6f}, {10.4f, 19.6f}},
             true,
             {10, 10, 20, 10},
             0,
             false},
        Case{"sheared", {{10, 10}, {30, 12}, {30, 22}, {10, 20}}, false, {}, 0, false},
        Case{"squeezed at one end", {{10, 10}, {30, 12}, {30, 18}, {10, 20}}, false, {}, 0, false},
        Case{"an eighth turn", {{20, 0}, {30, 10}, {20, 20}, {10, 10}}, false, {}, 0, false},
        Case{"no area", {{10, 10}, {30, 10}, {30, 10}, {10, 10}}, false, {}, 0, false}),
    [](const auto& test) {
        // GoogleTest names may not hold spaces, so they become underscores.
        std::string n = test.param.name;
        for (char& ch : n)
            if (ch == ' ') ch = '_';
        return n;
    });

TEST(QuadCopy, NeighboursAtUnevenPositionsShareTheirEdge) {
    for (float x = 0.f; x < 30.f; x += 1.7f) {
        Vec2 a[4] = {{x, 0}, {x + 1.7f, 0}, {x + 1.7f, 5}, {x, 5}};
        Vec2 b[4] = {{x + 1.7f, 0}, {x + 3.4f, 0}, {x + 3.4f, 5}, {x + 1.7f, 5}};
        auto left = QuadCopy::fit(a), right = QuadCopy::fit(b);
        ASSERT_TRUE(left && right);
        // Edges have to be rounded, not widths. At x = 1.7 the left quad runs from 1.7 to 3.4, so
        // from 2 to 3; rounding its width to 2 instead would end it at 4, over a neighbour that
        // starts at 3.
        EXPECT_EQ(left->dest.x + left->dest.w, right->dest.x) << "at " << x;
    }
}

}  // namespace
