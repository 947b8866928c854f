#pragma once
// An orthographic camera at its object's position. It shows `orthoSize` world units above
// and below its centre, and as much sideways as its viewport's shape allows; the viewport
// is a part of the screen, in fractions (0..1 from the bottom left). Cameras draw in order
// of `depth`, the lowest first.

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

class Camera : public Component {
public:
    Drawn<float> orthoSize = 450.f;
    Drawn<Rect> viewport = Rect{0, 0, 1, 1};
    Drawn<int> depth = 0;
    Drawn<bool> clearBackground = true;
    Drawn<Color> background = Color::black();
    // The cached layer its background belongs to (SpriteRenderer::cachedLayer): a layer
    // that begins with it is opaque, which a window copies fastest.
    Drawn<int> cachedLayer = 0;

    // The world rectangle in view on a screen of `screenW` x `screenH` pixels.
    Rect worldView(float screenW, float screenH) const;
    // The viewport in screen pixels, origin at the bottom left.
    Rect pixelViewport(float screenW, float screenH) const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
};

}  // namespace engine
