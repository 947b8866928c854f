#pragma once
// Fits the level camera to the screen: its orthographic size follows the screen's aspect,
// taken once at start, so that the field and the console fit every common shape. Once the
// camera is sized, whatever is laid out around it is fitted (`OnSized`), and then the big
// controls are put in place if the player chose them.

#include "engine/base/Event.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
class UiText;
}  // namespace engine

namespace game {

class ButtonLayoutSwitch;

class CameraAspect : public engine::Component {
public:
    static constexpr float kBigShift = 70;  // gameStart2 moves with the field for big controls

    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::UiText> textA;  // shows the aspect value, if there is one
    engine::Ref<ButtonLayoutSwitch> bigButtons;
    engine::Ref<engine::Object> gameStart2;
    engine::Event<> OnSized;  // the layouts that follow the camera's view

    void onStart() override;

    // The orthographic size for aspect `a`, or `templateSize` when no rule covers it.
    static float SizeFor(float a, float templateSize);
};

}  // namespace game
