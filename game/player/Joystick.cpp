/*
 * Turns pointer events into a deflection held in `inputVector`, which `Horizontal` and `Vertical`
 * read. Press and drag share one path, release clears the vector, and the knob is placed again
 * after each change. The arrow highlights are separate: the click methods switch them, and they
 * have no effect on the steering.
 */
#include "game/player/Joystick.h"

#include "engine/input/Input.h"
#include "engine/object/Object.h"
#include "engine/render/ui/UiImage.h"
#include "engine/render/ui/UiRect.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"

namespace game {

void Joystick::onPointerDown(const engine::PointerEvent& e) {
    follow(e);
}
void Joystick::onDrag(const engine::PointerEvent& e) {
    follow(e);
}
void Joystick::onPointerUp(const engine::PointerEvent&) {
    Zero();
}

void Joystick::Zero() {
    inputVector = {};
    placeKnob();
}

void Joystick::follow(const engine::PointerEvent& e) {
    const engine::UiRect* rect = bgImg ? bgImg->object().get<engine::UiRect>() : nullptr;
    engine::Vec2 p;
    // A point that cannot be converted leaves the last deflection standing.
    if (!rect || !rect->screenToLocal(e.position, p)) return;
    float w = rect->width(), h = rect->height();
    if (w <= 0 || h <= 0) return;
    // The deflection is measured from the rectangle's own origin, its centre.
    engine::Vec3 d{2.f * p.x / w, 0, 2.f * p.y / h};
    // Corners are pulled back to the unit circle: on a 200 by 200 background, (100, 100) gives (1,
    // 0, 1), then about (0.71, 0, 0.71).
    if (float length = d.length(); length > 1.f) d = d / length;
    inputVector = d;
    placeKnob();
}

void Joystick::placeKnob() {
    const engine::UiRect* rect = bgImg ? bgImg->object().get<engine::UiRect>() : nullptr;
    if (!joystickIMg || !rect) return;
    // At width 300 a full deflection moves the knob 100 units, two thirds of the way to the edge.
    joystickIMg->transform().setLocalPosition(
        {inputVector.x * rect->width() / 3.f, inputVector.z * rect->height() / 3.f, 0});
}

// The keys and the pad steer through the stick: with the controls put away (the level is
// over and its tally up) nothing steers, as on a touch screen.
float Joystick::Horizontal() const {
    if (!object().activeInHierarchy()) return 0;
    // Each axis falls back on its own, so a purely sideways stick still lets the "Vertical" axis
    // through.
    return inputVector.x != 0 ? inputVector.x : world().input().axis("Horizontal");
}

float Joystick::Vertical() const {
    if (!object().activeInHierarchy()) return 0;
    return inputVector.z != 0 ? inputVector.z : world().input().axis("Vertical");
}

void Joystick::LeftClick() {
    show(kLeft);
}
void Joystick::RightClick() {
    show(kRight);
}
void Joystick::UpClick() {
    show(kUp);
}
void Joystick::DownClick() {
    show(kDown);
}

void Joystick::UnClickAll() {
    for (engine::Object* o : selectedSet())
        if (o) o->setActive(false);
}

void Joystick::show(Highlight which) {
    std::array<engine::Object*, 4> set = selectedSet();
    for (size_t i = 0; i < set.size(); ++i)
        if (set[i]) set[i]->setActive(static_cast<int>(i) == which);
}

bool Joystick::bigSet() const {
    const engine::Preferences& prefs = world().prefs();
    if (bigSetRead_ != prefs.version()) {
        // Any value but "00" picks the big set.
        bigSet_ = prefs.getString("Buttons") != "00";
        bigSetRead_ = prefs.version();
    }
    return bigSet_;
}

// The order must match `Highlight`, because `show` compares the array index with it.
std::array<engine::Object*, 4> Joystick::selectedSet() const {
    if (bigSet())
        return {BigLeftClickJoystick, BigRightClickJoystick, BigUpClickJoystick,
                BigDownClickJoystick};
    return {LeftClickJoystick, RightClickJoystick, UpClickJoystick, DownClickJoystick};
}

}  // namespace game
