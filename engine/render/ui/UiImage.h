#pragma once
// A picture filling its element's rectangle; with no sprite, a plain colour. A sliced
// picture (a panel, a frame) keeps `slice` texture pixels at each edge unstretched, drawn
// at `sliceScale` canvas units a pixel: its corners stay square and its edges even at any
// size, and only the middle stretches.

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

struct Sprite;

class UiImage : public Component {
public:
    UiImage() = default;
    explicit UiImage(const Sprite* s, Color c = Color::white()) : sprite(s), color(c) {}
    Drawn<const Sprite*> sprite = nullptr;
    Drawn<Color> color = Color::white();
    bool raycastTarget = true;  // catches pointer events
    Drawn<bool> preserveAspect = false;
    Drawn<int> slice = 0;
    Drawn<float> sliceScale = 1.f;

    // Shown or hidden with its element.
    void onEnable() override { DrawnChanges::note(); }
    void onDisable() override { DrawnChanges::note(); }
};

}  // namespace engine
