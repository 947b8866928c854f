#pragma once
// Scrolls the water's texture, after every frame step, at `uvAnimationRate` texture
// widths per second of game time.

#include <string>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class Water : public engine::Component {
public:
    int materialIndex = 0;  // the renderer has one material: 0
    engine::Vec2 uvAnimationRate{1, 0};
    std::string textureName = "_MainTex";  // its main texture, the only one it has
    engine::Vec2 uvOffset{0, 0};

    void onLateFrame() override;

private:
    engine::Ref<engine::SpriteRenderer> renderer_;
};

}  // namespace game
