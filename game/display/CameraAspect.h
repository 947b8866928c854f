#pragma once
// Fits the level camera to the screen: its orthographic size follows the screen's aspect,
// taken once at start, so that the field and the console frame fit every common shape.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
class UiText;
}  // namespace engine

namespace game {

class CameraAspect : public engine::Component {
public:
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::UiText> textA;  // shows the aspect value, if there is one

    void onStart() override;

    // The orthographic size for aspect `a`, or `templateSize` when no rule covers it.
    static float SizeFor(float a, float templateSize);
};

}  // namespace game
