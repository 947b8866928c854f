#include "game/display/SidePanelLayout.h"

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/world/World.h"

namespace game {

void SidePanelLayout::Fit() {
    engine::Camera* level = levelCamera.get();
    engine::Camera* panel = panelCamera.get();
    if (!level || !panel) return;
    const engine::Graphics& g = world().graphics();
    float w = static_cast<float>(g.screenWidth()), h = static_cast<float>(g.screenHeight());
    engine::Rect view = level->worldView(w, h);
    if (view.w <= 0 || view.h <= 0) return;
    // The room right of the field in the big layout, the narrower of the two.
    float room = view.xMax() - (fieldRight + bigShift) - 2 * margin;
    float scale = std::clamp(room / panelWidth, 0.1f, 1.f);
    float left = fieldRight + margin, top = view.yMax() - topGap;
    // The viewport holds the panel in both places, standard and big.
    float spanW = (panelWidth + bigShift) * scale, spanH = panelHeight * scale;
    panel->viewport = {(left - view.x) / view.w, (top - spanH - view.y) / view.h, spanW / view.w,
                       spanH / view.h};
    panel->orthoSize = panelHeight / 2;
    engine::Vec3 at = panel->transform().position();
    panel->transform().setPosition(
        {panelLeft + (panelWidth + bigShift) / 2, at.y, at.z});  // the viewport's middle
}

}  // namespace game
