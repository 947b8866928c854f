#pragma once
// A line of text centred vertically in its element's rectangle (lines split at '\n' are
// stacked). With an outline colour, the text is first drawn in that colour shifted
// `outlineWidth` each way (the eight neighbours), then over that in its own colour.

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
    Color outline{0, 0, 0, 0};  // none while transparent
    float outlineWidth = 0;     // canvas units
};

}  // namespace engine
