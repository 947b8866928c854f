#include "game/display/SidePanelLayout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"

namespace game {

void SidePanelLayout::onStart() {
    engine::Camera* level = levelCamera.get();
    engine::Camera* panel = panelCamera.get();
    if (!level || !panel) return;
    const engine::Graphics& g = world().graphics();
    float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    engine::Rect view = level->worldView(w, h);
    float left = std::clamp((fieldRight - view.x) / view.w + margin, 0.f, 0.95f);
    // Pixels per world unit of the panel camera, set by its height; where the screen leaves
    // too little room beside the field, the panel is shown smaller to fit.
    float pixelsPerUnit = panel->viewport.h * h / (2 * panel->orthoSize);
    float room = (1.f - left - margin) * w;
    if (panelWidth * pixelsPerUnit > room && room > 0) {
        pixelsPerUnit = room / panelWidth;
        panel->orthoSize = panel->viewport.h * h / (2 * pixelsPerUnit);
    }
    panel->viewport.x = left;
    panel->viewport.w = panelWidth * pixelsPerUnit / w;
}

}  // namespace game
