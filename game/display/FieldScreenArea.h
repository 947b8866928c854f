#pragma once
// Keeps a UI element over the playing field as the level camera shows it, so that what is
// shown on the console's screen (the in-game menu, the level chooser, the first-time hint)
// stays on it when the big controls move the field.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
}

namespace game {

class FieldScreenArea : public engine::Component {
public:
    engine::Ref<engine::Camera> levelCamera;
    engine::Rect field{0, 0, 832, 832};  // in world units

    void onLateFrame() override;
    void Fit();
};

}  // namespace game
