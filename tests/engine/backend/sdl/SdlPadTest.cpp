// A game pad plugged in and out while the game runs, as SDL's virtual pad.

#include <gtest/gtest.h>

#include "SoftwareTarget.h"
#include "engine/backend/sdl/SdlDevice.h"
#include "engine/backend/sdl/SdlInput.h"

namespace {

using engine::bit;
using engine::Button;

// SDL's rumble callback is a plain function pointer and can't capture the fixture, so the count
// lives out here and SetUp() sets it back to 0.
int rumbles = 0;
int SDLCALL countRumble(void*, Uint16, Uint16) {
    ++rumbles;
    return 0;
}

class SdlPadTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) GTEST_SKIP() << SDL_GetError();
        rumbles = 0;
    }
    void TearDown() override {
        // Still 0 or more only when a test stopped between plugging in and unplugging.
        if (virtualIndex >= 0) SDL_JoystickDetachVirtual(virtualIndex);
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }

    void plugIn() {
        SDL_VirtualJoystickDesc desc{};
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "test pad";
        desc.Rumble = countRumble;
        virtualIndex = SDL_JoystickAttachVirtualEx(&desc);
        ASSERT_GE(virtualIndex, 0) << SDL_GetError();
    }

    // Everything SDL has to say, as the platform's poll reads it.
    void pump() {
        // Turns the virtual pad's new states into queued events before the loop drains them.
        SDL_GameControllerUpdate();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            input.handle(e);
    }

    engine::SdlInput input;
    int virtualIndex = -1;
};

TEST_F(SdlPadTest, APadPluggedInDrivesFiresAndRumblesUntilItIsUnplugged) {
    engine::SdlDevice device(input);
    plugIn();
    pump();
    ASSERT_EQ(input.pads().size(), 1u);
    // SDL finds a joystick by instance ID only while it is open, so a result here means input
    // opened the pad during pump().
    SDL_Joystick* stick = SDL_JoystickFromInstanceID(SDL_JoystickGetDeviceInstanceID(virtualIndex));
    ASSERT_NE(stick, nullptr);
    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // -32767 is fully left and comes out as -1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    pump();
    engine::InputFrame f = input.takeFrame();
    // The stick pushed fully left steers and moves menus.
    EXPECT_EQ(f.buttons, bit(Button::Fire1) | bit(Button::Submit) | bit(Button::NavLeft));
    EXPECT_FLOAT_EQ(f.horizontal, -1.f);

    device.vibrate(100);
    EXPECT_EQ(rumbles, 1);

    SDL_JoystickDetachVirtual(virtualIndex);
    // Keeps TearDown() from detaching the same index a second time.
    virtualIndex = -1;
    pump();
    EXPECT_TRUE(input.pads().empty());
    // Button A and the stick were never let go, so the unplugging alone has to bring the frame
    // back to zero.
    f = input.takeFrame();
    EXPECT_EQ(f.buttons, 0u);
    EXPECT_EQ(f.horizontal, 0.f);
}

}  // namespace
