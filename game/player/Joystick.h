#pragma once
// The on-screen stick. A press or a drag on its background sets the deflection from the
// finger's place relative to the background's centre; letting go returns it to zero. When
// the stick is not touched, the platform's axes "Horizontal" and "Vertical" steer instead,
// so that a keyboard or a pad drives the same way. Four highlights show the direction the
// tank moves, in the normal or the big set as the preference "Buttons" chooses.

#include <array>
#include <cstdint>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {
class Object;
class UiImage;
}  // namespace engine

namespace game {

class Joystick : public engine::Component {
public:
    engine::UiImage* bgImg = nullptr;        // the background: its rectangle is the stick's range
    engine::UiImage* joystickIMg = nullptr;  // the knob, moved to show the deflection
    engine::Vec3 inputVector;                // x horizontal, z vertical, length at most 1

    engine::Object* LeftClickJoystick = nullptr;
    engine::Object* RightClickJoystick = nullptr;
    engine::Object* UpClickJoystick = nullptr;
    engine::Object* DownClickJoystick = nullptr;
    engine::Object* BigLeftClickJoystick = nullptr;
    engine::Object* BigRightClickJoystick = nullptr;
    engine::Object* BigUpClickJoystick = nullptr;
    engine::Object* BigDownClickJoystick = nullptr;

    void onPointerDown(const engine::PointerEvent& e) override;
    void onDrag(const engine::PointerEvent& e) override;
    void onPointerUp(const engine::PointerEvent& e) override;
    void Zero();

    float Horizontal() const;
    float Vertical() const;

    void LeftClick();
    void RightClick();
    void UpClick();
    void DownClick();
    void UnClickAll();

private:
    enum Highlight { kLeft, kRight, kUp, kDown };
    void follow(const engine::PointerEvent& e);
    void placeKnob();
    void show(Highlight which);
    std::array<engine::Object*, 4> selectedSet() const;
    bool bigSet() const;  // the preference, read again only when the preferences changed
    mutable uint64_t bigSetRead_ = 0;  // the preferences' stamp at the last read
    mutable bool bigSet_ = false;
};

}  // namespace game
