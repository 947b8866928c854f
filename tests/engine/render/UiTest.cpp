/*
 * Checks how canvas elements are placed, drawn and touched. Elements hang under one canvas in a
 * World; a test either feeds pointer events to the input and runs a frame, then looks at what the
 * listeners counted, or builds a draw list and compares its quads and texts in screen pixels. The
 * screen starts at 1280 by 720, where one canvas unit is one pixel; tests that enlarge it to 2560
 * by 1440 expect everything doubled. Element positions and pointer positions have y growing
 * upwards from the bottom left.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Ui.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/render/ui/UiText.h"
#include "engine/world/World.h"

using namespace engine;

namespace {
// Keeps the press and every drag after it as points local to the element, in the order they
// arrive. It needs a UiRect on the same object, and a point that screenToLocal turns down is left
// out.
class DragLog : public Component {
public:
    std::vector<Vec2> locals;
    void onPointerDown(const PointerEvent& e) override { record(e); }
    void onDrag(const PointerEvent& e) override { record(e); }
    void record(const PointerEvent& e) {
        Vec2 p;
        if (object().get<UiRect>()->screenToLocal(e.position, p)) locals.push_back(p);
    }
};

class UiWorld : public ::testing::Test {
protected:
    void SetUp() override {
        world.graphics().setScreenSize(1280, 720);
        canvas = &world.create("Canvas");
        canvas->add<Canvas>();
    }
    // `anchor` is a fraction of the parent, (0, 0) its bottom left, and `pos` moves the element's
    // centre from there. A later element of the same parent lies on top of the earlier ones.
    Object& element(const char* name, Vec2 anchor, Vec2 size, Vec3 pos, Object* parent = nullptr) {
        Object& o = world.create(name, parent ? parent : canvas);
        o.add<UiRect>(anchor, size);
        o.add<UiImage>();
        o.transform().setLocalPosition(pos);
        return o;
    }
    // One frame may carry several events, and they are handled in the order given: a press with
    // its moves, or a press with its release.
    void frame(std::vector<PointerEvent> pointers, uint32_t buttons = 0) {
        InputFrame f;
        f.pointers = std::move(pointers);
        f.buttons = buttons;
        world.input().setFrame(f);
        world.runFrame(1.0 / 60);
    }
    World world;
    Object* canvas = nullptr;
};
using Kind = PointerEvent::Kind;
}  // namespace

TEST_F(UiWorld, ASlicedPictureKeepsItsCornersAndStretchesItsMiddle) {
    world.graphics().sprites().add({"panel", "Pics/panel", {100, 200, 40, 30}, {0.5f, 0.5f}, 1.f});
    Object& panel = element("panel", {0.5f, 0.5f}, {400, 300}, {});
    // Slices of 10 pixels at scale 2 give borders 20 units wide. The middle is then 40 - 20 by 30
    // - 20 pixels of the picture, stretched to 360 by 260 units. The nine quads come row by row,
    // so index 4 is the middle.
    auto& image = *panel.get<UiImage>();
    image.sprite = world.graphics().sprite("panel");
    image.slice = 10;
    image.sliceScale = 2;
    const DrawList& list = world.graphics().buildDrawList();
    ASSERT_EQ(list.quads.size(), 9u);
    const DrawQuad& topLeft = list.quads[0];
    EXPECT_EQ(topLeft.source, (Rect{100, 200, 10, 10}));
    EXPECT_FLOAT_EQ(topLeft.corners[0].x, 640 - 200);
    EXPECT_FLOAT_EQ(topLeft.corners[2].x, 640 - 200 + 20) << "10 pixels at 2 units each";
    const DrawQuad& middle = list.quads[4];
    EXPECT_EQ(middle.source, (Rect{110, 210, 20, 10}));
    EXPECT_FLOAT_EQ(middle.corners[2].x - middle.corners[0].x, 400 - 40);
    EXPECT_FLOAT_EQ(middle.corners[2].y - middle.corners[0].y, 300 - 40);
}

TEST_F(UiWorld, RectanglesHangOnAnchorsAndScaleAboutThePivot) {
    // The centre is at (1280 - 60, 40). Halving the height keeps that centre, so the bottom edge
    // rises from 15 to 27.5 instead of staying put.
    Object& bar = element("bar", {1, 0}, {100, 50}, {-60, 40});  // bottom right corner
    Rect r = bar.get<UiRect>()->screenRect();
    EXPECT_FLOAT_EQ(r.x, 1280 - 60 - 50);
    EXPECT_FLOAT_EQ(r.y, 40 - 25);
    bar.transform().setLocalScale({1, 0.5f, 1});
    r = bar.get<UiRect>()->screenRect();
    EXPECT_FLOAT_EQ(r.h, 25);
    EXPECT_FLOAT_EQ(r.y, 40 - 12.5f);
    // A canvas scales from its reference resolution.
    world.graphics().setScreenSize(2560, 1440);
    EXPECT_FLOAT_EQ(bar.get<UiRect>()->screenRect().w, 200);
}

TEST_F(UiWorld, AButtonClicksWhenPressedAndReleasedOverIt) {
    Object& b = element("button", {0.5f, 0.5f}, {200, 100}, {});
    auto& button = b.add<UiButton>();
    int clicks = 0, presses = 0;
    button.onClick.bind([&] { ++clicks; });
    button.onPress.bind([&] { ++presses; });
    frame({{Kind::Down, 0, {640, 360}}});
    EXPECT_TRUE(button.pressed());
    // The release need not be at the point of the press: the button covers x 540 to 740 and y 310
    // to 410, so (650, 370) is still over it.
    frame({{Kind::Up, 0, {650, 370}}});
    EXPECT_EQ(clicks, 1);
    frame({{Kind::Down, 0, {640, 360}}});
    frame({{Kind::Up, 0, {10, 10}}});  // released elsewhere: no click
    EXPECT_EQ(clicks, 1);
    button.interactable = false;
    frame({{Kind::Down, 0, {640, 360}}, {Kind::Up, 0, {640, 360}}});
    EXPECT_EQ(clicks, 1);
    // The press that was released elsewhere counts as well; the one on the disabled button does
    // not.
    EXPECT_EQ(presses, 2);
}

TEST_F(UiWorld, DragsGoToThePressedElementAndReportLocalPoints) {
    // The stick covers 50 to 250 both ways with its centre at 150, so the moves to x 250 and 600
    // are 100 and 450 in local units. The cover lies over the very point pressed and would take
    // the press if it were still a raycast target.
    Object& stick = element("stick", {0, 0}, {200, 200}, {150, 150});
    auto& log = stick.add<DragLog>();
    Object& cover = element("cover", {0, 0}, {60, 60}, {150, 150});  // on top, catches the press
    cover.get<UiImage>()->raycastTarget = false;
    frame({{Kind::Down, 1, {150, 150}}, {Kind::Move, 1, {250, 250}}, {Kind::Move, 1, {600, 150}}});
    ASSERT_EQ(log.locals.size(), 3u);
    EXPECT_FLOAT_EQ(log.locals[0].x, 0);
    EXPECT_FLOAT_EQ(log.locals[1].x, 100);
    EXPECT_FLOAT_EQ(log.locals[1].y, 100);
    EXPECT_FLOAT_EQ(log.locals[2].x, 450);  // far outside: the element still hears it
}

TEST_F(UiWorld, ImagesAndTextsAreDrawnInTreeOrder) {
    Object& panel = element("panel", {0.5f, 0.5f}, {400, 300}, {});
    panel.get<UiImage>()->color = {0, 0, 1, 1};
    Object& label = world.create("label", &panel);
    label.add<UiRect>(Vec2{0.5f, 0.5f}, Vec2{200, 40});
    label.add<UiText>().text = "Level 12";
    const DrawList& list = world.graphics().buildDrawList();
    ASSERT_EQ(list.quads.size(), 1u);
    ASSERT_EQ(list.texts.size(), 1u);
    EXPECT_EQ(list.texts[0].text, "Level 12");
    EXPECT_FLOAT_EQ(list.texts[0].anchor.x, 640);
    EXPECT_FLOAT_EQ(list.texts[0].anchor.y, 360);
    // The panel's image was given no sprite: it is a plain coloured quad, marked by texture -1.
    EXPECT_EQ(list.quads[0].texture, -1);
}

// A canvas given a camera is that camera's: while the camera is off, it is neither drawn nor
// tapped.
TEST_F(UiWorld, ACameraCanvasShowsOnlyWhileItsCameraIsOn) {
    Object& cam = world.create("Camera");
    canvas->get<Canvas>()->camera = refOf(&cam.add<Camera>());
    Object& b = element("button", {0.5f, 0.5f}, {100, 100}, {});
    int clicks = 0;
    b.add<UiButton>().onClick.bind([&] { ++clicks; });
    auto tap = [&] {
        frame({{Kind::Down, 1, {640, 360}}});
        frame({{Kind::Up, 1, {640, 360}}});
    };
    auto drawn = [&] { return world.graphics().buildDrawList().quads.size(); };
    size_t withCamera = drawn();
    tap();
    EXPECT_EQ(clicks, 1);
    cam.setActive(false);
    // Compared with the count taken while the camera was on, which shows that the button had been
    // drawn at all.
    EXPECT_LT(drawn(), withCamera);
    tap();
    EXPECT_EQ(clicks, 1);
    cam.setActive(true);
    tap();
    EXPECT_EQ(clicks, 2);
}

// A button that cannot be pressed is dimmed with what is drawn on it: a fire button's
// picture, a level's number.
TEST_F(UiWorld, AButtonThatCannotBePressedIsDimmedWithItsPictures) {
    Object& zone = element("zone", {0.5f, 0.5f}, {100, 100}, {});
    // The button's own image is clear, so what is seen is the child picture, which is drawn after
    // it and is therefore the last quad.
    zone.get<UiImage>()->color = Color::clear();
    auto& button = zone.add<UiButton>();
    element("picture", {0.5f, 0.5f}, {80, 80}, {}, &zone);
    auto pictureColour = [&] {
        const DrawList& list = world.graphics().buildDrawList();
        return list.quads.back().color;
    };
    EXPECT_EQ(pictureColour(), Color::white());
    button.interactable = false;
    // No frame is run after the switch, so the dimming has to be worked out while the draw list is
    // built. It darkens the white picture and leaves its alpha at 1.
    Color dim = pictureColour();
    EXPECT_LT(dim.r, 0.6f);
    EXPECT_EQ(dim.a, 1.f);
}

// The outline is the text drawn first in its colour, shifted each way by its width (in
// canvas units, scaled to the screen), then the text itself over it.
TEST_F(UiWorld, AnOutlinedTextIsDrawnShiftedInItsOutlineColourThenInItsOwn) {
    world.graphics().setScreenSize(2560, 1440);  // the canvas at twice its size
    Object& label = world.create("label", canvas);
    label.add<UiRect>(Vec2{0.5f, 0.5f}, Vec2{200, 40});
    auto& text = label.add<UiText>();
    text.text = "PAUSE";
    text.color = Color::rgb8(232, 48, 40);
    text.outline = Color::white();
    text.outlineWidth = 2;
    const DrawList& list = world.graphics().buildDrawList();
    // Eight shifted copies and the text itself. A width of 2 units is 4 pixels at this scale, so
    // the first copy stands 4 left of the centre (1280, 720) and the eighth 4 right of it.
    ASSERT_EQ(list.texts.size(), 9u);
    EXPECT_FLOAT_EQ(list.texts[0].anchor.x, 1280 - 4);
    EXPECT_FLOAT_EQ(list.texts[0].anchor.y, 720 - 4);
    EXPECT_FLOAT_EQ(list.texts[7].anchor.x, 1280 + 4);
    for (size_t i = 0; i < 8; ++i)
        EXPECT_EQ(list.texts[i].color, Color::white()) << i;
    EXPECT_EQ(list.texts[8].color, text.color);
    EXPECT_FLOAT_EQ(list.texts[8].anchor.x, 1280);
}
