#pragma once
// Lays the console out over the level camera's view, whatever the shape of the screen: its
// plate fills the view around the screen's bezel (so the console's sides grow on a wide
// phone rather than leave it floating in black), the name and the power light sit at the top
// left, the speaker at the top right, a screw in each corner, and the plate's edges along the
// view's edges. The UI canvas is sized in the camera's units as well, so that the on-screen
// controls keep their places beside the field on every shape of screen.
//
// The console's object stands where the level camera is (it follows it), so the pieces are
// placed in its own frame, around the camera's middle.

#include <array>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
class Canvas;
class Object;
class SpriteRenderer;
}  // namespace engine

namespace game {

class ConsoleLayout : public engine::Component {
public:
    // One unit of the UI canvas in world units: the canvas of a 16:9 screen is 1280 x 720.
    static constexpr float kWorldUnitsPerCanvasUnit = 1.25f;
    static constexpr float kPlateTile = 400;  // world units of one tile of the plate
    static constexpr float kInset = 56;       // the name and the speaker from the view's edges

    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<engine::Canvas> canvas;
    engine::Ref<engine::SpriteRenderer> screen;  // the bezel around the field: left clear
    // The plate above, below, left and right of the bezel.
    std::array<engine::Ref<engine::SpriteRenderer>, 4> plate;
    // The plate's edges: top, bottom, left, right.
    std::array<engine::Ref<engine::SpriteRenderer>, 4> edges;
    // Top left, top right, bottom left, bottom right.
    std::array<engine::Ref<engine::Object>, 4> screws;
    engine::Ref<engine::Object> name;
    engine::Ref<engine::Object> light;  // the power light, under the name's "POWER"
    engine::Ref<engine::Object> speaker;

    // After the camera has been sized, and after every change of the controls' layout.
    void Fit();

    // The level camera's view in world units, and its middle.
    engine::Rect View() const;

private:
    void FitPlate(const engine::Rect& view, const engine::Rect& hole);
    void FitEdges(const engine::Rect& view);
    void FitDecorations(const engine::Rect& view);
    void FitCanvas(const engine::Rect& view);
};

// Moves an object by an offset in world units. A UI element moves in its canvas's units, so
// that it keeps step with the world objects beside it.
void MoveByWorldOffset(engine::Object& object, engine::Vec2 offset);

}  // namespace game
