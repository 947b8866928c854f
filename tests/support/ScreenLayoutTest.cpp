// The layout check finds what a player would see as wrong, and nothing else.
#include "tests/support/ScreenLayout.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/Graphics.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"

namespace {

using engine::Object;
using engine::Vec2;
using testing_support::LayoutFaults;

// Builds a small UI under one canvas. The world is declared before the canvas pointer because the
// canvas is created in it. Later elements are drawn over earlier ones, so the order of calls in a
// case is part of the case.
struct Screen {
    engine::World world;
    Object* canvas;
    Screen() : canvas(&world.create("Canvas")) { canvas->add<engine::Canvas>(); }

    // The anchor is a point of the parent as fractions, such as {1, 0.5} for the middle of the
    // right edge, and `at` moves the element's centre from there in canvas units.
    Object& element(Object& parent, const char* name, Vec2 anchor, Vec2 size, Vec2 at = {}) {
        Object& o = world.create(name, &parent);
        o.add<engine::UiRect>(anchor, size);
        o.transform().setLocalPosition({at.x, at.y, 0});
        return o;
    }
    Object& panel(const char* name, Vec2 size, Vec2 at = {}) {
        Object& o = element(*canvas, name, {0.5f, 0.5f}, size, at);
        o.add<engine::UiImage>();
        return o;
    }
    // A button is 100 x 40 with a caption element of the same size as its child, so the layout
    // holds two controls for it until the caption is counted as part of the button.
    Object& button(Object& parent, const char* name, Vec2 anchor, Vec2 at,
                   const char* caption = "OK") {
        Object& o = element(parent, name, anchor, {100, 40}, at);
        o.add<engine::UiImage>();
        o.add<engine::UiButton>();
        Object& text = element(o, "Caption", {0.5f, 0.5f}, {100, 40});
        auto& t = text.add<engine::UiText>();
        t.text = caption;
        t.font = "pixel";
        // At this size a pixel letter is 0.75 * 20 = 15 units wide: six letters (90) fit the
        // button, seven (105) do not.
        t.fontSize = 20;
        return o;
    }
};

struct FaultCase {
    const char* what;
    std::function<void(Screen&)> build;
    const char* fault;  // a part of the one fault expected, or "" for none
};

class LayoutCheck : public ::testing::TestWithParam<FaultCase> {};

// The screen is built once and laid out again for each shape, so a case must hold at all of them.
// ElementsAre with one matcher demands exactly one fault, not merely one among others.
TEST_P(LayoutCheck, FindsTheFaultAtEveryShape) {
    Screen s;
    GetParam().build(s);
    for (const auto& shape : testing_support::kScreenShapes) {
        std::vector<std::string> faults = LayoutFaults(s.world, shape);
        if (*GetParam().fault == '\0')
            EXPECT_THAT(faults, ::testing::IsEmpty()) << shape.name;
        else
            EXPECT_THAT(faults, ::testing::ElementsAre(::testing::HasSubstr(GetParam().fault)))
                << shape.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Screens, LayoutCheck,
    ::testing::Values(FaultCase{"a panel with two buttons, each caption inside its button",
                                [](Screen& s) {
                                    // Measured from the panel's middle, the buttons span -130..-30
                                    // and 30..130, well inside its -200..200.
                                    Object& p = s.panel("Panel", {400, 200});
                                    s.button(p, "Yes", {0.5f, 0.5f}, {-80, 0});
                                    s.button(p, "No", {0.5f, 0.5f}, {80, 0});
                                },
                                ""},
                      FaultCase{"a button hung at the right edge, but outside it",
                                [](Screen& s) {
                                    // The centre lies 20 past the edge, so the button runs from 30
                                    // inside to 70 outside. The caption is off the frame too but
                                    // inside its button, hence a single fault.
                                    s.button(*s.canvas, "Exit", {1, 0.5f}, {20, 0});
                                },
                                "\"Exit\" is cut by the frame"},
                      FaultCase{"two buttons on top of each other",
                                [](Screen& s) {
                                    // "Sound" spans -50..50 and "Vibro" 0..100, with heights that
                                    // overlap as well. Both have pictures, yet the pair is
                                    // reported only as an overlap, not also as a covered button.
                                    s.button(*s.canvas, "Sound", {0.5f, 0.5f}, {0, 0});
                                    s.button(*s.canvas, "Vibro", {0.5f, 0.5f}, {50, 10});
                                },
                                "\"Sound\" overlaps \"Vibro\""},
                      FaultCase{"a caption wider than its button",
                                [](Screen& s) {
                                    // 13 characters of 15 units make 195, against a button 100
                                    // wide.
                                    s.button(*s.canvas, "Long", {0.5f, 0.5f}, {}, "MUCH TOO LONG");
                                },
                                "\"Long/Caption\" (text) sticks out of \"Long\""},
                      FaultCase{"a button half off its panel",
                                [](Screen& s) {
                                    // The panel ends at 100 and the button centred there spans
                                    // 50..150, so half of it sticks out.
                                    Object& p = s.panel("Panel", {200, 100});
                                    s.button(p, "Edge", {1, 0.5f}, {0, 0});
                                },
                                "\"Panel/Edge\" sticks out of \"Panel\""},
                      FaultCase{"a panel drawn over part of a button",
                                [](Screen& s) {
                                    s.button(*s.canvas, "Under", {0.5f, 0.5f}, {0, 0});
                                    // This panel spans 10..110 and the button ends at 50, so it is
                                    // covered in part and still counts as seen.
                                    s.panel("Over", {100, 100}, {60, 0});
                                },
                                "\"Under\" is partly covered by \"Over\""},
                      FaultCase{"a button behind a confirmation that covers it whole is not seen",
                                [](Screen& s) {
                                    // These two overlap each other, which would be a fault if they
                                    // were seen. The question, 400 x 300 and drawn later, covers
                                    // both whole, and only its own button is left to check.
                                    s.button(*s.canvas, "Behind", {0.5f, 0.5f}, {0, 0});
                                    s.button(*s.canvas, "Also", {0.5f, 0.5f}, {30, 0});
                                    Object& q = s.panel("Question", {400, 300});
                                    s.button(q, "No", {0.5f, 0}, {0, 40});
                                },
                                ""}));

TEST(LayoutCheck, LaysTheSameScreenOutAgainAsTheWindowChangesShape) {
    Screen s;
    // With w as half the canvas width, "Right" spans w - 110 to w - 10 and "Middle" 380 to 480.
    // They meet once w falls below 590, while "Middle" stays in the frame down to 480.
    s.button(*s.canvas, "Right", {1, 0.5f}, {-60, 0});
    s.button(*s.canvas, "Middle", {0.5f, 0.5f}, {430, 0});
    // A 3:2 picture is narrower in canvas units: the button 430 right of the middle reaches
    // the one hung 60 in from the right edge.
    EXPECT_THAT(LayoutFaults(s.world, 1280, 720), ::testing::IsEmpty());
    EXPECT_THAT(LayoutFaults(s.world, 1080, 720),
                ::testing::ElementsAre(::testing::HasSubstr("\"Right\" overlaps \"Middle\"")));
    // Widening again must clear the fault, so nothing of the narrow layout may linger in the
    // world.
    EXPECT_THAT(LayoutFaults(s.world, 1560, 720), ::testing::IsEmpty());
}

TEST(LayoutCheck, MeasuresTextsAsTheyAreDrawn) {
    // Four letters of 0.75 * 16 = 12 make 48, starting at the anchor; 16 high and centred on 50
    // puts the bottom at 42.
    engine::Rect pixel = testing_support::TextExtent("ABCD", "pixel", 16, -1, {100, 50});
    EXPECT_EQ(pixel, (engine::Rect{100, 42, 48, 16}));
    engine::Rect two = testing_support::TextExtent("Sound\nOn", "sans", 20, 1, {300, 50});
    EXPECT_FLOAT_EQ(two.xMax(), 300);
    // The height is 20 plus one line distance, so this needs a distance of more than 20.
    EXPECT_GT(two.h, 40);
    // The estimate gives both texts the same width, so this passes only with real font files.
    EXPECT_GT(testing_support::TextExtent("WWWW", "sans", 20, 0, {}).w,
              testing_support::TextExtent("iiii", "sans", 20, 0, {}).w)
        << "proportional letters, as drawn";
    // Five letters of 12 pixels; counting the 10 bytes would give 120.
    EXPECT_EQ(testing_support::TextExtent("ПАУЗА", "pixel", 16, 0, {}).w, 60)
        << "pixel letters count characters, not bytes";
    // The estimate would be 0.62 * 20 * 2 = 24.8, outside the tolerance, so this needs a font that
    // has these characters.
    EXPECT_NEAR(testing_support::TextExtent("暂停", "sans", 20, 0, {}).w, 40, 2)
        << "Chinese from the fallback font, one square each";
}

}  // namespace
