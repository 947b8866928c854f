#pragma once
// A picture filling its element's rectangle; with no sprite, a plain colour. A sliced
// picture (a panel, a frame) keeps `slice` texture pixels at each edge unstretched, drawn
// at `sliceScale` canvas units a pixel: its corners stay square and its edges even at any
// size, and only the middle stretches.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

struct Sprite;

class UiImage : public Component {
public:
    UiImage() = default;
    explicit UiImage(const Sprite* s, Color c = Color::white()) : sprite(s), color(c) {}
    const Sprite* sprite = nullptr;
    Color color = Color::white();
    bool raycastTarget = true;  // catches pointer events
    bool preserveAspect = false;
    int slice = 0;
    float sliceScale = 1.f;
};

}  // namespace engine
