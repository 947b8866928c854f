#pragma once
// A picture filling its element's rectangle; with no sprite, a plain colour.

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
};

}  // namespace engine
