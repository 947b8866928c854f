#pragma once
// The root of a UI: its children are laid out in canvas units, scaled to the screen from a
// reference resolution (blending between matching the width and matching the height).
// Canvases draw over every camera, in order of `sortingOrder`. A canvas given a camera is
// that camera's: it is shown, and catches pointers, only while the camera is on.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {

class Camera;

class Canvas : public Component {
public:
    Vec2 referenceResolution{1280, 720};
    float matchWidthOrHeight = 0.5f;  // 0 matches the width, 1 the height
    int sortingOrder = 0;
    // The cached layer everything on it is drawn in (SpriteRenderer::cachedLayer); 0 for
    // none. A screen whose controls stand still is then copied, not drawn again.
    int cachedLayer = 0;
    Ref<Camera> camera;  // none (or gone): shown whatever the cameras do

    bool shown() const;

    float scaleFactor(float screenW, float screenH) const;
    // The whole canvas in canvas units (origin at the bottom left).
    Rect rect(float screenW, float screenH) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
