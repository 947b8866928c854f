#pragma once
// The root of a UI: its children are laid out in canvas units, scaled to the screen from a
// reference resolution (blending between matching the width and matching the height).
// Canvases draw over every camera, in order of `sortingOrder`. A canvas given a camera is
// that camera's: it is shown, and catches pointers, only while the camera is on.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

class Camera;

class Canvas final : public Component {
public:
    Drawn<Vec2> referenceResolution = Vec2{1280, 720};
    Drawn<float> matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
    Drawn<int> sortingOrder = 0;
    // The cached layer everything on it is drawn in (SpriteRenderer::cachedLayer); 0 for
    // none. A screen whose controls stand still is then copied, not drawn again.
    Drawn<int> cachedLayer = 0;
    Drawn<Ref<Camera>> camera;  // none (or gone): shown whatever the cameras do

    bool shown() const;

    float scaleFactor(float screenW, float screenH) const;
    // The whole canvas in canvas units (origin at the bottom left).
    Rect rect(float screenW, float screenH) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
