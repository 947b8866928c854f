/*
 * Feeds hand-built SDL events to SdlInput and checks the frames that come out. Events go in
 * through handle(), and takeFrame() turns what has gathered into an InputFrame with axes, a button
 * mask and a list of pointer events. What is held carries over from frame to frame, while short
 * taps and pointer events are handed out once. releaseAll() stands for a loss of focus and is
 * followed by another takeFrame() to see its effect. The pointer tests need setPointerSpace()
 * first, since their expected positions are in game units.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::bit;
using engine::Button;
using engine::PointerEvent;
using engine::SdlInput;
using engine::Vec2;

// Only the scancode identifies the key; keysym.sym is not filled in, so the mappings tested here
// go by a key's place on the keyboard and not by its layout.
SDL_Event key(SDL_Scancode code, bool down, bool repeat = false) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.repeat = repeat ? 1 : 0;
    e.key.keysym.scancode = code;
    return e;
}

// The default pad id is shared with padAxis(), so stick and button events in one test come from
// the same pad.
SDL_Event padButton(SDL_GameControllerButton b, bool down, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = down ? SDL_CONTROLLERBUTTONDOWN : SDL_CONTROLLERBUTTONUP;
    e.cbutton.which = pad;
    e.cbutton.button = static_cast<Uint8>(b);
    e.cbutton.state = down ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

// SDL's range is -32768 to 32767 with positive y pointing down, so a stick pushed up has a
// negative value.
SDL_Event padAxis(SDL_GameControllerAxis axis, Sint16 value, SDL_JoystickID pad = 7) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.which = pad;
    e.caxis.axis = static_cast<Uint8>(axis);
    e.caxis.value = value;
    return e;
}

// Positions are in window points. Motion and button events keep their fields in different members
// of the SDL_Event union, so the type decides which one is filled.
SDL_Event mouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.which = which;
        e.motion.x = x;
        e.motion.y = y;
    } else {
        e.button.which = which;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.x = x;
        e.button.y = y;
    }
    return e;
}

// Touch positions are fractions of the window from 0 to 1, not points as for the mouse. The id is
// SDL's own and may be any number; SdlInput maps it to a small pointer number.
SDL_Event finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

struct KeyCase {
    // Pressed in this order and never released, so all of them are down when the frame is taken.
    std::vector<SDL_Scancode> held;
    float horizontal, vertical;
    uint32_t buttons;
};

class SdlInputKeys : public ::testing::TestWithParam<KeyCase> {};

TEST_P(SdlInputKeys, MapToAxesAndButtons) {
    SdlInput input;
    for (SDL_Scancode k : GetParam().held)
        input.handle(key(k, true));
    engine::InputFrame f = input.takeFrame();
    EXPECT_EQ(f.horizontal, GetParam().horizontal);
    EXPECT_EQ(f.vertical, GetParam().vertical);
    EXPECT_EQ(f.buttons, GetParam().buttons);
}

constexpr uint32_t kNone = 0;
// The whole button mask is compared, so a stray bit fails a case: D steers without a menu bit,
// while the right arrow gives both. Axes are independent, so Up with Right gives 1 and 1, not a
// diagonal shortened to about 0.7.
INSTANTIATE_TEST_SUITE_P(
    Keyboard, SdlInputKeys,
    ::testing::Values(
        KeyCase{{SDL_SCANCODE_D}, 1, 0, kNone}, KeyCase{{SDL_SCANCODE_A}, -1, 0, kNone},
        KeyCase{{SDL_SCANCODE_W}, 0, 1, kNone}, KeyCase{{SDL_SCANCODE_S}, 0, -1, kNone},
        // Arrows steer and move through menus.
        KeyCase{{SDL_SCANCODE_LEFT}, -1, 0, bit(Button::NavLeft)},
        KeyCase{{SDL_SCANCODE_UP, SDL_SCANCODE_RIGHT},
                1,
                1,
                bit(Button::NavUp) | bit(Button::NavRight)},
        KeyCase{{SDL_SCANCODE_A, SDL_SCANCODE_D}, 0, 0, kNone},  // opposite keys cancel
        KeyCase{
            {SDL_SCANCODE_D, SDL_SCANCODE_RIGHT}, 1, 0, bit(Button::NavRight)},  // no sum past 1
        KeyCase{{SDL_SCANCODE_SPACE}, 0, 0, bit(Button::Fire1)},
        KeyCase{{SDL_SCANCODE_J, SDL_SCANCODE_K}, 0, 0, bit(Button::Fire1) | bit(Button::Fire2)},
        KeyCase{{SDL_SCANCODE_ESCAPE}, 0, 0, bit(Button::Back)},
        KeyCase{{SDL_SCANCODE_BACKSPACE}, 0, 0, bit(Button::Back)},
        KeyCase{{SDL_SCANCODE_P}, 0, 0, bit(Button::Pause)},
        KeyCase{{SDL_SCANCODE_M}, 0, 0, bit(Button::Menu)},
        KeyCase{{SDL_SCANCODE_RETURN}, 0, 0, bit(Button::Submit)},
        KeyCase{{SDL_SCANCODE_KP_ENTER}, 0, 0, bit(Button::Submit)}));

TEST(SdlInput, KeysStayHeldUntilReleasedOrFocusIsLost) {
    SdlInput input;
    input.handle(key(SDL_SCANCODE_D, true));
    input.handle(key(SDL_SCANCODE_SPACE, true));
    EXPECT_EQ(input.takeFrame().horizontal, 1);
    input.handle(key(SDL_SCANCODE_D, true, true));  // key repeat changes nothing
    // Only D is let go. Space has had no release event, so its Fire1 bit must still be there in a
    // frame that brought no new event for it.
    input.handle(key(SDL_SCANCODE_D, false));
    engine::InputFrame f = input.takeFrame();
    EXPECT_EQ(f.horizontal, 0);
    EXPECT_EQ(f.buttons, bit(Button::Fire1));
    input.releaseAll();
    EXPECT_EQ(input.takeFrame().buttons, 0u);
}

// A key or pad button pressed and let go between two frames: the frame that follows sees it
// held (a press of that frame), the one after sees it released.
struct TapCase {
    // Becomes part of the test's name through the generator at the end of the instantiation, so it
    // must be unique and hold only letters, digits or underscores.
    const char* name;
    SDL_Event down, up;
    float horizontal, vertical;
    uint32_t buttons;
};

// googletest finds this by argument-dependent lookup, so it must stay in TapCase's namespace.
// Without it a failure would print the struct's raw bytes.
void PrintTo(const TapCase& c, std::ostream* out) {
    *out << c.name;
}

class SdlInputTaps : public ::testing::TestWithParam<TapCase> {};

// Both events arrive before the first takeFrame(), so looking only at what is down at that moment
// would miss the press. The second frame shows that the remembered tap is used up by being read.
TEST_P(SdlInputTaps, AreOnePressOfTheNextFrame) {
    const TapCase& c = GetParam();
    SdlInput input;
    input.handle(c.down);
    input.handle(c.up);
    engine::InputFrame f = input.takeFrame();
    EXPECT_EQ(f.buttons, c.buttons);
    EXPECT_EQ(f.horizontal, c.horizontal);
    EXPECT_EQ(f.vertical, c.vertical);
    f = input.takeFrame();
    EXPECT_EQ(f.buttons, 0u);
    EXPECT_EQ(f.horizontal, 0);
    EXPECT_EQ(f.vertical, 0);
}

INSTANTIATE_TEST_SUITE_P(
    KeysAndPads, SdlInputTaps,
    ::testing::Values(TapCase{"Space", key(SDL_SCANCODE_SPACE, true),
                              key(SDL_SCANCODE_SPACE, false), 0, 0, bit(Button::Fire1)},
                      TapCase{"K", key(SDL_SCANCODE_K, true), key(SDL_SCANCODE_K, false), 0, 0,
                              bit(Button::Fire2)},
                      TapCase{"P", key(SDL_SCANCODE_P, true), key(SDL_SCANCODE_P, false), 0, 0,
                              bit(Button::Pause)},
                      TapCase{"Escape", key(SDL_SCANCODE_ESCAPE, true),
                              key(SDL_SCANCODE_ESCAPE, false), 0, 0, bit(Button::Back)},
                      TapCase{"Enter", key(SDL_SCANCODE_RETURN, true),
                              key(SDL_SCANCODE_RETURN, false), 0, 0, bit(Button::Submit)},
                      TapCase{"Up", key(SDL_SCANCODE_UP, true), key(SDL_SCANCODE_UP, false), 0, 1,
                              bit(Button::NavUp)},
                      TapCase{"A", key(SDL_SCANCODE_A, true), key(SDL_SCANCODE_A, false), -1, 0, 0},
                      TapCase{"PadA", padButton(SDL_CONTROLLER_BUTTON_A, true),
                              padButton(SDL_CONTROLLER_BUTTON_A, false), 0, 0,
                              bit(Button::Fire1) | bit(Button::Submit)},
                      TapCase{"PadStart", padButton(SDL_CONTROLLER_BUTTON_START, true),
                              padButton(SDL_CONTROLLER_BUTTON_START, false), 0, 0,
                              bit(Button::Menu)},
                      TapCase{"PadLeft", padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true),
                              padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false), -1, 0,
                              bit(Button::NavLeft)}),
    [](const ::testing::TestParamInfo<TapCase>& tap) { return std::string(tap.param.name); });

// Without releaseAll() this tap would show up as Fire1 in the next frame. Losing focus must clear
// remembered taps as well as held keys.
TEST(SdlInput, ATapWhileFocusIsLostIsDropped) {
    SdlInput input;
    input.handle(key(SDL_SCANCODE_SPACE, true));
    input.handle(key(SDL_SCANCODE_SPACE, false));
    input.releaseAll();
    EXPECT_EQ(input.takeFrame().buttons, 0u);
}

TEST(SdlInput, PadStickHasADeadZoneAndTheDpadWinsOverIt) {
    SdlInput input;
    input.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 6000));    // inside the dead zone
    input.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, -32767));  // pushed fully up
    engine::InputFrame f = input.takeFrame();
    EXPECT_EQ(f.horizontal, 0);
    EXPECT_FLOAT_EQ(f.vertical, 1);
    input.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 20000));
    // 20000 / 32767 is about 0.61, above the upper limit below, so the raw fraction would fail.
    // The value has to be rescaled to start from the edge of the dead zone.
    float half = input.takeFrame().horizontal;
    EXPECT_GT(half, 0.3f);
    EXPECT_LT(half, 0.6f);
    input.handle(padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));
    // The stick still stands at 20000 to the right and fully up, yet the frame must show only the
    // d-pad's left, in the axis and in the buttons.
    f = input.takeFrame();
    EXPECT_EQ(f.horizontal, -1);
    EXPECT_EQ(f.buttons, bit(Button::NavLeft));
}

TEST(SdlInput, APadStickPushedWellOverMovesMenusAlongItsStrongerAxis) {
    SdlInput input;
    input.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTX, 14000));  // a little to the right
    EXPECT_EQ(input.takeFrame().buttons, 0u);
    input.handle(padAxis(SDL_CONTROLLER_AXIS_LEFTY, 30000));  // far down, and a little right
    EXPECT_EQ(input.takeFrame().buttons, bit(Button::NavDown));
    input.handle(padButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true));  // the d-pad wins
    EXPECT_EQ(input.takeFrame().buttons, bit(Button::NavLeft));
}

TEST(SdlInput, PadButtons) {
    SdlInput input;
    const std::pair<SDL_GameControllerButton, uint32_t> cases[] = {
        {SDL_CONTROLLER_BUTTON_A, bit(Button::Fire1) | bit(Button::Submit)},
        {SDL_CONTROLLER_BUTTON_B, bit(Button::Fire2) | bit(Button::Cancel)},
        {SDL_CONTROLLER_BUTTON_START, bit(Button::Menu)},
        {SDL_CONTROLLER_BUTTON_BACK, bit(Button::Back)},
        {SDL_CONTROLLER_BUTTON_DPAD_UP, bit(Button::NavUp)},
    };
    // One SdlInput serves all cases, so each button is released before the next. The press was
    // already seen in a frame, so its release must not bring it back as a tap.
    for (auto [b, bits] : cases) {
        input.handle(padButton(b, true));
        EXPECT_EQ(input.takeFrame().buttons, bits) << b;
        input.handle(padButton(b, false));
        EXPECT_EQ(input.takeFrame().buttons, 0u) << b;
    }
}

class SdlInputPointers : public ::testing::Test {
protected:
    // Game y runs upward. The mouse at (0, 25) is output pixel (0, 50), the picture's top edge
    // just under the bar, which gives (0, 100). The mouse at (150, 100) is output (300, 200); less
    // the bar and divided by the scale of 3 that is (100, 50).
    void SetUp() override {
        // A 200 x 100 game in a 300 x 200 window on a display of two pixels a point: the
        // picture is 600 x 300 output pixels with bars of 50 above and below.
        input.setPointerSpace(engine::Letterbox(200, 100, 600, 400), 300, 200, 600, 400, 100);
    }
    SdlInput input;
};

TEST_F(SdlInputPointers, TheMouseIsPointerZeroAndMovesOnlyWhileHeld) {
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 150, 100));  // the window's centre
    input.handle(mouse(SDL_MOUSEMOTION, 0, 25));         // the picture's top left corner
    input.handle(mouse(SDL_MOUSEBUTTONUP, 0, 25));
    input.handle(mouse(SDL_MOUSEMOTION, 20, 20));
    // The motions before the press and after the release leave no event. The order of the three is
    // part of the check.
    std::vector<PointerEvent> want = {{PointerEvent::Kind::Down, 0, {100, 50}},
                                      {PointerEvent::Kind::Move, 0, {0, 100}},
                                      {PointerEvent::Kind::Up, 0, {0, 100}}};
    EXPECT_EQ(input.takeFrame().pointers, want);
    EXPECT_TRUE(input.takeFrame().pointers.empty());
}

// SDL can also report a touch as a mouse click, marked with SDL_TOUCH_MOUSEID. Taking both would
// make one touch act as two pointers, 0 and a finger's number.
TEST_F(SdlInputPointers, MouseClicksMadeByTouchesAreLeftToTheFingers) {
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 150, 100, SDL_TOUCH_MOUSEID));
    EXPECT_TRUE(input.takeFrame().pointers.empty());
}

// Finger 501 gets 1 and 502 gets 2; when 501 lifts, 1 is free and goes to 503, while 502 keeps 2
// for as long as it is down. Fractions are of the whole window, bars included: y 0.125 of 400
// output pixels is 50, the picture's top, so game y is 100.
TEST_F(SdlInputPointers, FingersTakeTheLowestFreeNumberFromOne) {
    input.handle(finger(SDL_FINGERDOWN, 501, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 502, 0.f, 0.125f));
    input.handle(finger(SDL_FINGERUP, 501, 0.5f, 0.5f));
    input.handle(finger(SDL_FINGERDOWN, 503, 1.f, 0.875f));
    input.handle(finger(SDL_FINGERMOTION, 502, 0.5f, 0.5f));
    std::vector<PointerEvent> want = {{PointerEvent::Kind::Down, 1, {100, 50}},
                                      {PointerEvent::Kind::Down, 2, {0, 100}},
                                      {PointerEvent::Kind::Up, 1, {100, 50}},
                                      {PointerEvent::Kind::Down, 1, {200, 0}},
                                      {PointerEvent::Kind::Move, 2, {100, 50}}};
    EXPECT_EQ(input.takeFrame().pointers, want);
}

TEST_F(SdlInputPointers, LosingFocusReleasesWhatIsPressed) {
    input.handle(mouse(SDL_MOUSEBUTTONDOWN, 150, 100));
    input.handle(finger(SDL_FINGERDOWN, 9, 0.5f, 0.5f));
    // Takes the two Down events out of the queue, so that the next frame holds only what
    // releaseAll() adds.
    input.takeFrame();
    input.releaseAll();
    // Unlike keys, which just clear, a pressed pointer ends with an Up event at its last position,
    // the mouse before the finger.
    std::vector<PointerEvent> want = {{PointerEvent::Kind::Up, 0, {100, 50}},
                                      {PointerEvent::Kind::Up, 1, {100, 50}}};
    EXPECT_EQ(input.takeFrame().pointers, want);
    // The mouse no longer counts as held, so this motion must not produce a Move without a Down
    // before it.
    input.handle(mouse(SDL_MOUSEMOTION, 10, 10));
    EXPECT_TRUE(input.takeFrame().pointers.empty());
}

}  // namespace
