#pragma once
// A line of text centred vertically in its element's rectangle (lines split at '\n' are
// stacked). With an outline colour, the text is first drawn in that colour shifted
// `outlineWidth` each way (the eight neighbours), then over that in its own colour.

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

class UiText : public Component {
public:
    Drawn<std::string> text;
    Drawn<float> fontSize = 24.f;  // canvas units
    Drawn<Color> color = Color::white();
    Drawn<int> align = 0;  // -1 left, 0 centre, 1 right
    Drawn<std::string> font = std::string("sans");
    Drawn<Color> outline = Color{0, 0, 0, 0};  // none while transparent
    Drawn<float> outlineWidth = 0.f;           // canvas units

    // Shown or hidden with its element.
    void onEnable() override { DrawnChanges::note(); }
    void onDisable() override { DrawnChanges::note(); }
};

}  // namespace engine
