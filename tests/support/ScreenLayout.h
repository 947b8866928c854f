#pragma once
// Checks a screen's layout as a player sees it: the UI is laid out at a given picture size,
// and every visible control (an active button, a non-empty text) must lie inside the frame
// and inside its panel (the nearest element above it with a picture), and must not overlap
// another control. A control that a panel drawn later covers whole is hidden and not
// checked; one that such a panel covers in part is a fault. A caption inside its button
// counts as part of the button. Texts are measured as drawn:
// the pixel font by its grid, other fonts with the font files the game uses (an estimate
// when they are missing). The same world can be laid out at one size after another, as a
// window resized while the screen runs.
//
//     for (const ScreenShape& shape : kScreenShapes)
//         EXPECT_THAT(LayoutFaults(world, shape), ::testing::IsEmpty()) << shape.name;

#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {
class World;
class Object;
}  // namespace engine

namespace testing_support {

struct ScreenShape {
    const char* name;
    int width, height;
};

// The shapes of screen the game must fit: tablets, laptops and phones, landscape.
inline constexpr ScreenShape kScreenShapes[] = {
    {"4:3", 1024, 768},  {"3:2", 1080, 720}, {"16:10", 1152, 720},
    {"16:9", 1280, 720}, {"2:1", 1440, 720}, {"19.5:9", 1560, 720},
};

struct LaidOutControl {
    const engine::Object* object;
    std::string path;   // names from the canvas down, joined by "/"
    engine::Rect rect;  // screen pixels, origin at the bottom left; a text's drawn extent
    bool text;          // a text (else a button)
};

// The controls a player sees with the picture at `width` x `height`.
std::vector<LaidOutControl> VisibleControls(engine::World& world, int width, int height);

// What is wrong with the layout at that size, one line a fault; empty when it is right.
std::vector<std::string> LayoutFaults(engine::World& world, int width, int height);
inline std::vector<std::string> LayoutFaults(engine::World& world, const ScreenShape& shape) {
    return LayoutFaults(world, shape.width, shape.height);
}

// A text's extent as drawn, in screen pixels: `text` in `font` at `pixelHeight`, aligned
// (-1 left, 0 centre, 1 right) at `anchor` (vertically centred there).
engine::Rect TextExtent(const std::string& text, const std::string& font, float pixelHeight,
                        int align, engine::Vec2 anchor);

}  // namespace testing_support
