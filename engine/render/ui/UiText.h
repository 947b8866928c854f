#pragma once
// A line of text centred vertically in its element's rectangle.

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {

class UiText : public Component {
public:
    std::string text;
    float fontSize = 24.f;  // canvas units
    Color color = Color::white();
    int align = 0;  // -1 left, 0 centre, 1 right
    std::string font = "sans";
};

}  // namespace engine
