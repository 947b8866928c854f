/*
 * Turns SDL events into one InputFrame per game frame. handle sorts each event to a keyboard,
 * mouse, finger or pad method, which updates what is held, notes what was tapped, and queues
 * pointer events and typed text. takeFrame then folds that state into steering axes, button bits,
 * pointers and text, and empties the tap marks and queues while held state stays. Pointer
 * positions go through toGame, so setPointerSpace has to be called first and again when the window
 * or the picture's place in it changes. releaseAll lets everything go at once, queuing the pointer
 * releases for the next takeFrame.
 */
#include "engine/backend/sdl/SdlInput.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

namespace {

// Keys that stand for buttons; the steering keys are read as axes.
struct KeyBinding {
    // A scancode names the key's place on the keyboard, not its letter, so a binding stays put on
    // other layouts.
    SDL_Scancode key;
    uint32_t buttons;
};
// Several keys may give the same button, as takeFrame ORs the bits together. The arrows stand here
// for menu moves and are read again in takeFrame for steering, so one press does both.
constexpr KeyBinding kKeyButtons[] = {
    {SDL_SCANCODE_SPACE, bit(Button::Fire1)},     {SDL_SCANCODE_J, bit(Button::Fire1)},
    {SDL_SCANCODE_K, bit(Button::Fire2)},         {SDL_SCANCODE_ESCAPE, bit(Button::Back)},
    {SDL_SCANCODE_BACKSPACE, bit(Button::Back)},  {SDL_SCANCODE_AC_BACK, bit(Button::Back)},
    {SDL_SCANCODE_P, bit(Button::Pause)},         {SDL_SCANCODE_RETURN, bit(Button::Submit)},
    {SDL_SCANCODE_KP_ENTER, bit(Button::Submit)}, {SDL_SCANCODE_UP, bit(Button::NavUp)},
    {SDL_SCANCODE_DOWN, bit(Button::NavDown)},    {SDL_SCANCODE_LEFT, bit(Button::NavLeft)},
    {SDL_SCANCODE_RIGHT, bit(Button::NavRight)},  {SDL_SCANCODE_M, bit(Button::Menu)},
    {SDL_SCANCODE_Y, bit(Button::Redo)},          {SDL_SCANCODE_TAB, bit(Button::Tab)},
    {SDL_SCANCODE_1, bit(Button::Choice1)},       {SDL_SCANCODE_KP_1, bit(Button::Choice1)},
    {SDL_SCANCODE_2, bit(Button::Choice2)},       {SDL_SCANCODE_KP_2, bit(Button::Choice2)},
    {SDL_SCANCODE_3, bit(Button::Choice3)},       {SDL_SCANCODE_KP_3, bit(Button::Choice3)},
    {SDL_SCANCODE_4, bit(Button::Choice4)},       {SDL_SCANCODE_KP_4, bit(Button::Choice4)},
    {SDL_SCANCODE_5, bit(Button::Choice5)},       {SDL_SCANCODE_KP_5, bit(Button::Choice5)},
    {SDL_SCANCODE_6, bit(Button::Choice6)},       {SDL_SCANCODE_KP_6, bit(Button::Choice6)},
};

// While the keyboard is up for a text, these keys still press their buttons; the others type.
bool KeepsItsButtonWhileTyping(SDL_Scancode key) {
    // Backspace is left out although it is bound to Back: while typing, handleKey makes it erase a
    // character, and it must not leave the screen as well.
    switch (key) {
        case SDL_SCANCODE_RETURN:
        case SDL_SCANCODE_KP_ENTER:
        case SDL_SCANCODE_ESCAPE:
        case SDL_SCANCODE_AC_BACK:
        case SDL_SCANCODE_UP:
        case SDL_SCANCODE_DOWN:
        case SDL_SCANCODE_LEFT:
        case SDL_SCANCODE_RIGHT:
            return true;
        default:
            return false;
    }
}

// A pad button may give two bits, one for play and one for menus. No two pad buttons share a bit;
// if they did, handlePadButton would clear it when one was let go while the other was still down.
// Unlisted buttons give 0 and change nothing.
uint32_t padButtonBits(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return bit(Button::Fire1) | bit(Button::Submit);
        case SDL_CONTROLLER_BUTTON_B:
            return bit(Button::Fire2) | bit(Button::Cancel);
        case SDL_CONTROLLER_BUTTON_START:
            return bit(Button::Menu);
        case SDL_CONTROLLER_BUTTON_BACK:
            return bit(Button::Back);
        case SDL_CONTROLLER_BUTTON_X:
            return bit(Button::Undo);
        case SDL_CONTROLLER_BUTTON_Y:
            return bit(Button::Tab);
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return bit(Button::ChoicePrevious);
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return bit(Button::ChoiceNext);
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return bit(Button::NavUp);
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return bit(Button::NavDown);
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return bit(Button::NavLeft);
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return bit(Button::NavRight);
        default:
            return 0;
    }
}

// A stick's raw value as -1..1, 0 inside the dead zone, rising from 0 at its edge.
float stickValue(Sint16 raw) {
    // The raw range is -32768 to 32767, so the lowest value would come out just below -1 without
    // the clamp.
    float v = std::clamp(static_cast<float>(raw) / 32767.f, -1.f, 1.f);
    float a = std::fabs(v);
    if (a < SdlInput::kStickDeadZone) return 0.f;
    // Stretches what is left beyond the dead zone over the whole 0..1, so the value doesn't jump
    // at the edge: half travel gives (0.5 - 0.25) / 0.75, about 0.33. copysign puts the direction
    // back.
    return std::copysign((a - SdlInput::kStickDeadZone) / (1.f - SdlInput::kStickDeadZone), v);
}

// A stick pushed well over moves a menu along the axis it leans to most.
uint32_t stickMenuMove(float x, float y) {
    // x and y come from stickValue, so the threshold of 0.5 is met at 0.5 * 0.75 + 0.25 = 0.625 of
    // the stick's real travel. An exact diagonal counts as vertical.
    float ax = std::fabs(x), ay = std::fabs(y);
    if (std::max(ax, ay) < SdlInput::kStickMenuMove) return 0;
    if (ax > ay) return bit(x > 0 ? Button::NavRight : Button::NavLeft);
    return bit(y > 0 ? Button::NavUp : Button::NavDown);
}

}  // namespace

SdlInput::~SdlInput() {
    for (SDL_GameController* pad : pads_)
        SDL_GameControllerClose(pad);
}

void SdlInput::setPointerSpace(const Letterbox& box, int windowWidth, int windowHeight,
                               int outputWidth, int outputHeight, int gameHeight) {
    box_ = box;
    // A window size of 0 is raised to 1, since the next lines divide by it.
    windowW_ = static_cast<float>(std::max(windowWidth, 1));
    windowH_ = static_cast<float>(std::max(windowHeight, 1));
    // Window coordinates and output pixels differ on high-density displays: a window 800 wide with
    // an output of 1600 gives 2 pixels per point.
    pixelsPerPointX_ = static_cast<float>(outputWidth) / windowW_;
    pixelsPerPointY_ = static_cast<float>(outputHeight) / windowH_;
    gameH_ = static_cast<float>(gameHeight);
}

Vec2 SdlInput::toGame(float windowX, float windowY) const {
    // Window points become output pixels, then the letterbox maps them to the picture. The y is
    // flipped last to count from the bottom: 700 from the top of a picture 720 high becomes 20.
    Vec2 g = box_.toGame({windowX * pixelsPerPointX_, windowY * pixelsPerPointY_});
    return {g.x, gameH_ - g.y};
}

void SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(e.key);
            break;
        case SDL_TEXTINPUT:
            if (typing_) typed_ += e.text.text;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            handleMouse(e);
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            handleFinger(e.tfinger);
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            handlePadButton(e.cbutton);
            break;
        case SDL_CONTROLLERAXISMOTION:
            handlePadAxis(e.caxis);
            break;
        case SDL_CONTROLLERDEVICEADDED:
            // For an added pad SDL gives a device index here, but for a removed one an instance
            // id, hence the different parameters of openPad and closePad.
            openPad(e.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            closePad(e.cdevice.which);
            break;
        default:
            break;
    }
}

void SdlInput::handleKey(const SDL_KeyboardEvent& key) {
    // Backspace takes back a typed character, held keys repeating as in any text field.
    if (key.state == SDL_PRESSED && key.keysym.scancode == SDL_SCANCODE_BACKSPACE && typing_)
        typed_ += kErase;
    // Repeats stop here, after the erasing above, or a held key would be marked as tapped again
    // with each repeat.
    if (key.repeat) return;
    auto code = static_cast<size_t>(key.keysym.scancode);
    // The bitset's operator[] does no range check.
    if (code >= keys_.size()) return;
    keys_[code] = key.state == SDL_PRESSED;
    // The tap mark outlives the release, so a key down and up before takeFrame is still seen
    // there.
    if (keys_[code]) tappedKeys_[code] = true;
}

void SdlInput::pointer(PointerEvent::Kind kind, int number, Vec2 at) {
    pointers_.push_back({kind, number, at});
}

void SdlInput::handleMouse(const SDL_Event& e) {
    if (e.type == SDL_MOUSEMOTION) {
        // mouseAt_ follows the mouse only while its button is held; releaseAll uses it as the
        // place of the release.
        if (e.motion.which == SDL_TOUCH_MOUSEID || !mouseHeld_) return;
        mouseAt_ = toGame(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
        pointer(PointerEvent::Kind::Move, 0, mouseAt_);
        return;
    }
    // Touches also arrive as mouse clicks; they are read as fingers instead.
    if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
    bool down = e.type == SDL_MOUSEBUTTONDOWN;
    // Keeps Down and Up in pairs: a release that comes after releaseAll has already let the mouse
    // go is dropped.
    if (down == mouseHeld_) return;
    mouseHeld_ = down;
    mouseAt_ = toGame(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
    pointer(down ? PointerEvent::Kind::Down : PointerEvent::Kind::Up, 0, mouseAt_);
}

void SdlInput::handleFinger(const SDL_TouchFingerEvent& f) {
    // SDL gives finger positions as 0..1 of the window, so they are scaled to window points first:
    // 0.5 in a window 800 wide is 400.
    Vec2 at = toGame(f.x * windowW_, f.y * windowH_);
    auto it = fingers_.find(f.fingerId);
    if (f.type == SDL_FINGERDOWN) {
        if (it != fingers_.end()) return;
        // Numbers are reused while the other fingers keep theirs: with 1 and 2 down, lifting 1
        // makes the next finger 1 again, and 2 stays 2. Counting starts at 1 because 0 is the
        // mouse.
        int number = 1;  // the lowest number no finger holds
        while (std::any_of(fingers_.begin(), fingers_.end(),
                           [&](const auto& kv) { return kv.second.first == number; }))
            ++number;
        fingers_[f.fingerId] = {number, at};
        pointer(PointerEvent::Kind::Down, number, at);
        return;
    }
    // A finger that releaseAll let go is unknown here, so its moves and its lift are ignored until
    // it touches down anew.
    if (it == fingers_.end()) return;
    // Copied out because the erase below invalidates the iterator.
    int number = it->second.first;
    if (f.type == SDL_FINGERUP) {
        fingers_.erase(it);
        pointer(PointerEvent::Kind::Up, number, at);
    } else {
        it->second.second = at;
        pointer(PointerEvent::Kind::Move, number, at);
    }
}

void SdlInput::handlePadButton(const SDL_ControllerButtonEvent& b) {
    PadState& pad = padStates_[b.which];
    uint32_t bits = padButtonBits(b.button);
    if (b.state == SDL_PRESSED) {
        pad.buttons |= bits;
        // Stays set after the release, until takeFrame has read it.
        pad.tapped |= bits;
    } else {
        pad.buttons &= ~bits;
    }
    // 1 while pressed and 0 on release, so the same line below sets a direction and clears it.
    int sign = b.state == SDL_PRESSED ? 1 : 0;
    switch (b.button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            pad.dpadY = sign;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            pad.dpadY = -sign;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            pad.dpadX = -sign;
            break;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            pad.dpadX = sign;
            break;
        default:
            break;
    }
}

// Stores the stick's latest position, which holds until the next event for that axis. Other axes
// leave the stick as it is.
void SdlInput::handlePadAxis(const SDL_ControllerAxisEvent& a) {
    PadState& pad = padStates_[a.which];
    if (a.axis == SDL_CONTROLLER_AXIS_LEFTX)
        pad.stickX = stickValue(a.value);
    else if (a.axis == SDL_CONTROLLER_AXIS_LEFTY)
        pad.stickY = -stickValue(a.value);  // the pad's y points down
}

void SdlInput::openPad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        log::warn("a game pad was plugged in but cannot be opened: ", SDL_GetError());
        return;
    }
    // Button and axis events carry this instance id, so the pad's state is kept under it and not
    // under the device index, which can change as pads come and go.
    SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
    // SDL hands back the same pointer for a pad that is already open and counts one more
    // reference. Closing gives back just that one, so pads_ holds a single reference per pad, as
    // closePad and the destructor expect.
    for (SDL_GameController* known : pads_) {
        if (known == pad) {
            SDL_GameControllerClose(pad);  // opened twice: once at start, once by its event
            return;
        }
    }
    pads_.push_back(pad);
    padStates_[id] = {};
    log::info("game pad \"", SDL_GameControllerName(pad) ? SDL_GameControllerName(pad) : "?",
              "\" plugged in");
}

void SdlInput::closePad(SDL_JoystickID id) {
    // Dropping the state first means that whatever the pad held is gone from the next frame.
    padStates_.erase(id);
    for (auto it = pads_.begin(); it != pads_.end(); ++it) {
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(*it)) != id) continue;
        log::info("game pad unplugged");
        SDL_GameControllerClose(*it);
        pads_.erase(it);
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
}

namespace {
// The d-pad's lean on one axis; a direction tapped since the last frame counts as held.
float dpadLean(int held, uint32_t tapped, Button less, Button more) {
    // A direction still held wins over taps. With nothing held, a tapped Right gives 1 - 0 = 1,
    // and taps both ways cancel to 0.
    if (held != 0) return static_cast<float>(held);
    return static_cast<float>((tapped & bit(more)) != 0) -
           static_cast<float>((tapped & bit(less)) != 0);
}
}  // namespace

InputFrame SdlInput::takeFrame() {
    InputFrame f;
    auto held = [&](SDL_Scancode a, SDL_Scancode b) {
        return keyHeldOrTapped(a) || keyHeldOrTapped(b) ? 1.f : 0.f;
    };
    // While typing, W A S D are letters: only the arrows steer.
    const bool typing = typing_;
    // While typing, the letter is swapped for the arrow it is paired with, so held tests the same
    // arrow twice and the letter has no effect.
    auto letter = [&](SDL_Scancode key, SDL_Scancode arrow) { return typing ? arrow : key; };
    float h = held(SDL_SCANCODE_RIGHT, letter(SDL_SCANCODE_D, SDL_SCANCODE_RIGHT)) -
              held(SDL_SCANCODE_LEFT, letter(SDL_SCANCODE_A, SDL_SCANCODE_LEFT));
    float v = held(SDL_SCANCODE_UP, letter(SDL_SCANCODE_W, SDL_SCANCODE_UP)) -
              held(SDL_SCANCODE_DOWN, letter(SDL_SCANCODE_S, SDL_SCANCODE_DOWN));
    for (const KeyBinding& k : kKeyButtons)
        if (keyHeldOrTapped(k.key) && (!typing || KeepsItsButtonWhileTyping(k.key)))
            f.buttons |= k.buttons;
    // Z undoes; with Shift it redoes, as Ctrl+Shift+Z does in most programs.
    if (!typing && keyHeldOrTapped(SDL_SCANCODE_Z)) {
        // A tapped Shift counts too, so a Shift+Z let go within one frame still redoes.
        const bool shift =
            keyHeldOrTapped(SDL_SCANCODE_LSHIFT) || keyHeldOrTapped(SDL_SCANCODE_RSHIFT);
        f.buttons |= bit(shift ? Button::Redo : Button::Undo);
    }
    // Must come after the last key read above, or quick taps would be lost.
    tappedKeys_.reset();
    for (auto& [id, pad] : padStates_) {
        float dpadX = dpadLean(pad.dpadX, pad.tapped, Button::NavLeft, Button::NavRight);
        float dpadY = dpadLean(pad.dpadY, pad.tapped, Button::NavDown, Button::NavUp);
        // On each axis the d-pad replaces the stick instead of adding to it: d-pad right with the
        // stick at -0.5 adds 1.
        h += dpadX != 0 ? dpadX : pad.stickX;
        v += dpadY != 0 ? dpadY : pad.stickY;
        f.buttons |= pad.buttons | pad.tapped;
        // The stick moves a menu only while the d-pad is idle on both axes, so the two can't ask
        // for different directions at once.
        if (dpadX == 0 && dpadY == 0) f.buttons |= stickMenuMove(pad.stickX, pad.stickY);
        pad.tapped = 0;
    }
    // Keyboard and pads add up: D with a stick at 0.5 makes 1.5, cut to 1, while D against a stick
    // at -1 gives 0.
    f.horizontal = std::clamp(h, -1.f, 1.f);
    f.vertical = std::clamp(v, -1.f, 1.f);
    f.pointers = std::move(pointers_);
    // A moved-from vector or string holds unspecified contents, so both are cleared explicitly
    // before new events are added.
    pointers_.clear();
    f.text = std::move(typed_);
    typed_.clear();
    return f;
}

void SdlInput::releaseAll() {
    // Tap marks go as well as held keys, or a key pressed just before would still count in the
    // next frame.
    keys_.reset();
    tappedKeys_.reset();
    for (auto& [id, pad] : padStates_)
        pad = {};
    // Each held pointer gets an Up at its last known place, so whoever follows it sees it end.
    // This has to be queued before the held state is cleared.
    if (mouseHeld_) pointer(PointerEvent::Kind::Up, 0, mouseAt_);
    mouseHeld_ = false;
    for (const auto& [finger, numberAt] : fingers_)
        pointer(PointerEvent::Kind::Up, numberAt.first, numberAt.second);
    fingers_.clear();
}

}  // namespace engine
