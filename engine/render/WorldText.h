#pragma once
// A text placed in the world (the points that float where an enemy died), drawn by the
// cameras among the sprites. `height` is the size of a line in world units.

#include <string>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class WorldText : public Component {
public:
    Drawn<std::string> text;
    Drawn<float> height = 16.f;
    Drawn<Color> color = Color::white();
    Drawn<TextAlign> align = TextAlign::Center;
    Drawn<std::string> font = std::string("sans");  // "sans", "mono" or "pixel"
    Drawn<int> sortingOrder = 0;
    Drawn<int> cachedLayer = 0;  // as a sprite's (SpriteRenderer::cachedLayer)

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;
    uint64_t order = 0;
};

}  // namespace engine
