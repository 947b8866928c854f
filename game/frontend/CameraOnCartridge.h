#pragma once
// The cartridge opening's moves, every frame while its object is active: the cartridge drops
// 50 units a frame with the cartridge camera on it until it stands 575 units above the main
// camera; then, half a second later, the cartridge camera glides down 15 units a frame to
// the main camera, which takes over. Meanwhile the cartridge camera's size and viewport ease
// toward the main camera's.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
}

namespace game {

class CameraOnCartridge : public engine::Component {
public:
    static constexpr float kStopAbove = 575;  // the cartridge stops this far above the camera
    static constexpr float kDrop = 50;        // per frame
    static constexpr float kGlide = 15;       // per frame, the final camera move

    engine::Ref<engine::Camera> mainCam;
    engine::Ref<engine::Camera> forCartridge;
    engine::Ref<engine::Object> Cartridge;
    bool started = false;  // the final camera move has been started

    void onFrame() override;
    engine::Routine MoveCameraToConsole();

private:
    void EaseViewport(float t);
};

}  // namespace game
