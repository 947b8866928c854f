#pragma once
// The root of a UI: its children are laid out in canvas units, scaled to the screen from a
// reference resolution (blending between matching the width and matching the height).
// Canvases draw over every camera, in order of `sortingOrder`.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
    int sortingOrder = 0;

    float scaleFactor(float screenW, float screenH) const;
    // The whole canvas in canvas units (origin at the bottom left).
    Rect rect(float screenW, float screenH) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
