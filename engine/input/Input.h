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
};

constexpr uint32_t bit(Button b) {
    return static_cast<uint32_t>(b);
}

// Names used in replay files, in this order.
inline constexpr std::pair<Button, std::string_view> kRecordedButtons[] = {
    {Button::Fire1, "Fire1"},  {Button::Fire2, "Fire2"},  {Button::Back, "Back"},
    {Button::Pause, "Pause"},  {Button::Submit, "Enter"}, {Button::NavUp, "Up"},
    {Button::NavDown, "Down"}, {Button::NavLeft, "Left"}, {Button::NavRight, "Right"},
    {Button::Menu, "Menu"},    {Button::Cancel, "Cancel"}};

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

struct InputFrame {
    float horizontal = 0;
    float vertical = 0;
    uint32_t buttons = 0;
    std::vector<PointerEvent> pointers;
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
    bool backKeyHeld() const { return held(Button::Back); }
    const std::vector<PointerEvent>& pointerEvents() const { return current_.pointers; }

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
