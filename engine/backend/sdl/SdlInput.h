#pragma once
// Keyboard, mouse, touch and game pads, read into one InputFrame per frame.
//
// Keyboard: arrows and WASD steer (-1, 0 or 1 on each axis); Space and J fire the first
// gun, K the second; Escape and Backspace are the back key; P pauses; M is the menu
// button; in menus the arrows move the highlight and Enter presses. Pads: the left stick
// and the d-pad steer and move through menus, A fires and presses, B fires the second gun
// and is the back key in menus, Start is the menu button, Back the back key. Z (a pad's X) undoes,
// Y and Shift+Z redo, Tab and Y move the keys to a screen's other part, the digits 1 to 6
// and the shoulder buttons are quick choices. While the keyboard is up for a text
// (SDL's text input), keys type instead, but for Enter, Escape and the arrows. The mouse is
// pointer 0 and moves only while its button is held; fingers are pointers 1 and up.
//
// A key or pad button that goes down and up again between two frames counts as held for
// the frame that follows, so that a quick tap is one press of that frame, never lost.

#include <SDL.h>

#include <bitset>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/backend/sdl/Letterbox.h"
#include "engine/input/Input.h"

namespace engine {

class SdlInput {
public:
    static constexpr float kStickDeadZone = 0.25f;  // of the stick's full travel
    static constexpr float kStickMenuMove =
        0.5f;  // past this (after the dead zone) it moves a menu

    SdlInput() = default;
    ~SdlInput();
    // The keyboard is up for a text: keys type, but for Enter, Escape and the arrows.
    void setTyping(bool typing) { typing_ = typing; }
    bool typing() const { return typing_; }
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    // How window coordinates reach the game's picture.
    void setPointerSpace(const Letterbox& box, int windowWidth, int windowHeight, int outputWidth,
                         int outputHeight, int gameHeight);

    void handle(const SDL_Event& event);
    // What is held now or was pressed since the last call, and the pointer events since it.
    InputFrame takeFrame();
    // Nothing stays held (the window lost focus): keys and pads let go, pointers are released.
    void releaseAll();

    // The pads plugged in, newest last.
    const std::vector<SDL_GameController*>& pads() const { return pads_; }

    // A point in window coordinates as a point of the game's picture, origin bottom left.
    Vec2 toGame(float windowX, float windowY) const;

private:
    struct PadState {
        uint32_t buttons = 0;
        uint32_t tapped = 0;           // pressed since the last frame was taken
        float stickX = 0, stickY = 0;  // after the dead zone, y up
        int dpadX = 0, dpadY = 0;
    };
    void handleKey(const SDL_KeyboardEvent& key);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_TouchFingerEvent& finger);
    void handlePadButton(const SDL_ControllerButtonEvent& button);
    void handlePadAxis(const SDL_ControllerAxisEvent& axis);
    void openPad(int deviceIndex);
    void closePad(SDL_JoystickID id);
    void pointer(PointerEvent::Kind kind, int number, Vec2 at);

    bool keyHeldOrTapped(SDL_Scancode code) const {
        return keys_[static_cast<size_t>(code)] || tappedKeys_[static_cast<size_t>(code)];
    }

    std::bitset<SDL_NUM_SCANCODES> keys_;
    std::bitset<SDL_NUM_SCANCODES> tappedKeys_;  // pressed since the last frame was taken
    std::map<SDL_JoystickID, PadState> padStates_;
    std::vector<SDL_GameController*> pads_;
    std::vector<PointerEvent> pointers_;
    std::string typed_;  // since the last frame was taken
    bool typing_ = false;
    bool mouseHeld_ = false;
    Vec2 mouseAt_;
    std::map<SDL_FingerID, std::pair<int, Vec2>> fingers_;  // number and last position
    Letterbox box_;
    float windowW_ = 1, windowH_ = 1, pixelsPerPointX_ = 1, pixelsPerPointY_ = 1, gameH_ = 0;
};

}  // namespace engine
