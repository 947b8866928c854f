#include "game/display/CameraAspect.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/display/ButtonLayoutSwitch.h"
#include "game/display/ConsoleLayout.h"
#include "game/world/SharedState.h"

namespace game {

float CameraAspect::SizeFor(float a, float templateSize) {
    // Applied in this order, a later rule over an earlier one; ranges are open and the
    // equalities exact, in single precision.
    float size = templateSize;
    if (a > 1.55f && a < 1.6f) size = 570;
    if (a > 1.6f && a < 1.65f) size = 510;
    if (a > 1.45f && a < 1.55f) size = 725;
    if (a > 1.65f && a < 1.7f) size = 480;
    if (a > 1.7f && a < 1.75f) size = 470;
    if (a > 1.75f && a < 1.8f) size = 450;
    if (a > 1.8f && a < 1.85f) size = 460;
    if (a > 1.3f && a < 1.35f) size = 610;
    if (a == 1.5f) size = 540;
    if (a == 1.6f) size = 500;
    if (a == 2.0f) size = 450;
    if (a > 0.4f && a < 0.45f) size = 670;
    return size;
}

void CameraAspect::onStart() {
    float a = shared().Aspect;
    engine::log::debug("InitializeMenu.Aspect : ", a);
    if (engine::UiText* text = textA.get()) text->text = std::to_string(a);
    if (engine::Camera* cam = camera.get()) cam->orthoSize = SizeFor(a, cam->orthoSize);
    OnSized.raise();
    // The scene is laid out for the standard controls; "01" asks for the big ones.
    if (world().prefs().getString("Buttons") != "01") return;
    if (ButtonLayoutSwitch* menu = bigButtons.get()) menu->bigButtons();
    if (engine::Object* banner = gameStart2.get()) MoveByWorldOffset(*banner, {kBigShift, 0});
}

}  // namespace game
