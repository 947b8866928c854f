#pragma once
// What the player does this frame, as the game reads it: the named axes "Horizontal" and
// "Vertical" (each -1..1), a few buttons, and the pointer events on the screen. A backend
// (keyboard, pad, mouse, touch) or a replay fills one InputFrame per frame.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

enum class Button : uint32_t {
    Fire1 = 1u << 0,
    Fire2 = 1u << 1,
    Back = 1u << 2,
    Pause = 1u << 3,
    // Menu navigation: move the selection, press the selected button.
    Submit = 1u << 4,
    NavUp = 1u << 5,
    NavDown = 1u << 6,
    NavLeft = 1u << 7,
    NavRight = 1u << 8,
    // The menu button (M on a keyboard, Start on a pad).
    Menu = 1u << 9,
    // A pad's B button: the back key while a menu is open (in play it is the second gun).
    Cancel = 1u << 10,
    // Undo and redo the last change (Z and Y; Shift+Z redoes too; a pad's X undoes).
    Undo = 1u << 11,
    Redo = 1u << 12,
    // Moves the keys to the screen's other part (Tab; a pad's Y).
    Tab = 1u << 13,
    // Quick choices of a screen: the digit keys 1 to 6 pick one; the pad's shoulder
    // buttons step to the one before and after.
    Choice1 = 1u << 14,
    Choice2 = 1u << 15,
    Choice3 = 1u << 16,
    Choice4 = 1u << 17,
    Choice5 = 1u << 18,
    Choice6 = 1u << 19,
    ChoicePrevious = 1u << 20,
    ChoiceNext = 1u << 21,
};

inline constexpr Button kChoices[] = {Button::Choice1, Button::Choice2, Button::Choice3,
                                      Button::Choice4, Button::Choice5, Button::Choice6};

constexpr uint32_t bit(Button b) {
    return static_cast<uint32_t>(b);
}

// Names used in replay files, in this order.
inline constexpr std::pair<Button, std::string_view> kRecordedButtons[] = {
    {Button::Fire1, "Fire1"},    {Button::Fire2, "Fire2"},   {Button::Back, "Back"},
    {Button::Pause, "Pause"},    {Button::Submit, "Enter"},  {Button::NavUp, "Up"},
    {Button::NavDown, "Down"},   {Button::NavLeft, "Left"},  {Button::NavRight, "Right"},
    {Button::Menu, "Menu"},      {Button::Cancel, "Cancel"}, {Button::Undo, "Undo"},
    {Button::Redo, "Redo"},      {Button::Tab, "Tab"},       {Button::Choice1, "1"},
    {Button::Choice2, "2"},      {Button::Choice3, "3"},     {Button::Choice4, "4"},
    {Button::Choice5, "5"},      {Button::Choice6, "6"},     {Button::ChoicePrevious, "Prev"},
    {Button::ChoiceNext, "Next"}};

struct PointerEvent {
    enum class Kind { Down, Up, Move };
    Kind kind = Kind::Down;
    int pointer = 0;  // 0 for the mouse, a finger's number for touch
    Vec2 position;    // screen pixels of the game's picture, origin at the bottom left
    bool operator==(const PointerEvent&) const = default;
};

// A notice of the system about the app: it lost or gained the focus, or it was paused or
// resumed (sent to the background and back).
struct AppNotice {
    enum class Kind { Focus, Pause };
    Kind kind = Kind::Focus;
    bool value = false;  // has the focus / is paused
    bool operator==(const AppNotice&) const = default;
};

// In typed text: a character taken back.
inline constexpr char kErase = '\b';

struct InputFrame {
    float horizontal = 0;
    float vertical = 0;
    uint32_t buttons = 0;
    std::vector<PointerEvent> pointers;
    // What was typed this frame while the keyboard was up for a text (Device::showKeyboard),
    // in UTF-8; kErase stands for a character taken back (Backspace).
    std::string text;
    std::vector<AppNotice> notices;  // carried for replays; the world hears them on its own
    bool operator==(const InputFrame&) const = default;
};

class Input {
public:
    // The frame's input, set before the frame runs.
    void setFrame(InputFrame frame);
    const InputFrame& frame() const { return current_; }

    float axis(std::string_view name) const;  // "Horizontal" or "Vertical"; others read 0
    bool held(Button b) const { return !reset_ && (current_.buttons & bit(b)); }
    bool pressed(Button b) const { return held(b) && !(previousButtons_ & bit(b)); }
    bool released(Button b) const { return !held(b) && (previousButtons_ & bit(b)); }
    // The buttons pressed this frame, a bit each (bit(b)): pressed(b) for every b at once.
    uint32_t pressedButtons() const { return reset_ ? 0 : current_.buttons & ~previousButtons_; }
    bool backKeyHeld() const { return held(Button::Back); }
    const std::vector<PointerEvent>& pointerEvents() const { return current_.pointers; }
    const std::string& typed() const { return current_.text; }

    // Every axis and button reads 0 for the rest of this frame.
    void resetAxes() { reset_ = true; }
    // `b` counts as held for the rest of this frame, as if the player held it (the UI
    // turns a pad's B into the back key while a menu is open).
    void hold(Button b) { current_.buttons |= bit(b); }

private:
    InputFrame current_;
    uint32_t previousButtons_ = 0;
    bool reset_ = false;
};

}  // namespace engine
