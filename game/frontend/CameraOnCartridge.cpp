/*
 * Runs the cartridge opening in two stages: onFrame lowers the cartridge and its camera together,
 * then starts MoveCameraToConsole, which brings that camera down to the main one and hands the
 * picture over. `started` keeps the two stages apart. The easing of size and viewport runs beside
 * both.
 */
#include "game/frontend/CameraOnCartridge.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/world/World.h"

namespace game {

void CameraOnCartridge::onFrame() {
    engine::Camera* main = mainCam.get();
    engine::Camera* cam = forCartridge.get();
    engine::Object* cartridge = Cartridge.get();
    if (!main || !cam || !cartridge) return;
    float dt = world().time().deltaTime();
    if (cam->orthoSize != main->orthoSize) {
        // The gap shrinks by a share of itself: at 0.02 s a frame, 8% of what is left. The clamp
        // keeps a frame longer than 0.25 s from overshooting.
        float t = std::clamp(dt * 4, 0.f, 1.f);
        cam->orthoSize = cam->orthoSize + (main->orthoSize - cam->orthoSize) * t;
    }
    engine::Vec3 at = cartridge->transform().position();
    // Tested before the step, so the last drop can pass the line: 600 above becomes 550.
    if (at.y > main->transform().position().y + kStopAbove) {
        cartridge->transform().setPosition({at.x, at.y - kDrop, 100});
        cam->transform().setPosition({at.x, at.y - kDrop, 0});
    } else if (!started) {
        start(MoveCameraToConsole());
    }
    if (cam->viewport->y != main->viewport->y) EaseViewport(std::clamp(dt / 1.35f, 0.f, 1.f));
}

// Its own x and width stay; its y and height move toward the main camera's.
void CameraOnCartridge::EaseViewport(float t) {
    engine::Camera* cam = forCartridge.get();
    const engine::Rect& target = mainCam->viewport;
    const engine::Rect v = cam->viewport;
    cam->viewport = {v.x, v.y + (target.y - v.y) * t, v.w, v.h + (target.h - v.h) * t};
}

engine::Routine CameraOnCartridge::MoveCameraToConsole() {
    if (!started) {
        started = true;
        co_await engine::WaitSeconds(0.5f);
    }
    co_await engine::NextFrame{};
    while (true) {
        engine::Camera* main = mainCam.get();
        engine::Camera* cam = forCartridge.get();
        // Looked up again after each wait, since either camera may be gone by then.
        if (!main || !cam) co_return;
        engine::Vec3 at = cam->transform().position();
        if (at.y <= main->transform().position().y) {
            main->object().setActive(true);
            cam->object().setActive(false);
            co_return;
        }
        cam->transform().setPosition({at.x, at.y - kGlide, -100});
        co_await engine::NextFrame{};
    }
}

}  // namespace game
