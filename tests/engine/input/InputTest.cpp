/*
 * Checks how button presses and axes follow from successive input frames. Each setFrame call
 * stands for one frame, and pressed or released comes from comparing its buttons with those held
 * before, so the order of the calls is what the tests are about. A reset blanks the current frame
 * without making a button that stays down look newly pressed.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"

using namespace engine;

TEST(InputState, ButtonsArePressedOnTheirFirstFrameAndReleasedAfter) {
    Input in;
    InputFrame f;
    f.buttons = bit(Button::Fire1);
    f.horizontal = -1;
    in.setFrame(f);
    EXPECT_TRUE(in.pressed(Button::Fire1));
    EXPECT_FLOAT_EQ(in.axis("Horizontal"), -1);
    // This frame gives Jump no value, so its axis reads zero.
    EXPECT_FLOAT_EQ(in.axis("Jump"), 0);
    // The same buttons again: still held, but no longer a new press.
    in.setFrame(f);
    EXPECT_TRUE(in.held(Button::Fire1));
    EXPECT_FALSE(in.pressed(Button::Fire1));
    in.setFrame({});
    EXPECT_TRUE(in.released(Button::Fire1));
}

// The menus' shortcuts ask for every button pressed at once: the same as asking each.
TEST(InputState, ThePressedButtonsAreThoseNewlyHeldAndNoneAfterAReset) {
    Input in;
    InputFrame f;
    f.buttons = bit(Button::Fire1) | bit(Button::Back);
    in.setFrame(f);
    EXPECT_EQ(in.pressedButtons(), bit(Button::Fire1) | bit(Button::Back));
    f.buttons |= bit(Button::Submit);  // two still held, one new
    in.setFrame(f);
    EXPECT_EQ(in.pressedButtons(), bit(Button::Submit));
    in.setFrame({});
    EXPECT_EQ(in.pressedButtons(), 0u);
    in.setFrame(f);
    in.resetAxes();
    EXPECT_EQ(in.pressedButtons(), 0u);
    // Walks through all 32 bits; the shift past the last one makes b zero and ends the loop.
    for (uint32_t b = 1; b; b <<= 1)
        EXPECT_FALSE(in.pressed(static_cast<Button>(b)));
}

TEST(InputState, ResetZeroesEverythingForTheRestOfTheFrame) {
    Input in;
    InputFrame f;
    f.vertical = 1;
    f.buttons = bit(Button::Back);
    in.setFrame(f);
    in.resetAxes();
    EXPECT_FLOAT_EQ(in.axis("Vertical"), 0);
    EXPECT_FALSE(in.backKeyHeld());
    in.setFrame(f);  // still held: the same press, not a new one
    EXPECT_FLOAT_EQ(in.axis("Vertical"), 1);
    EXPECT_TRUE(in.held(Button::Back));
    EXPECT_FALSE(in.pressed(Button::Back));
    // A frame without the button lies between, so the next one is a new press.
    in.setFrame({});
    in.setFrame(f);
    EXPECT_TRUE(in.pressed(Button::Back));
}
