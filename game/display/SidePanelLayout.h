#pragma once
// Places the side panel's camera on the screen at start: just right of the field as the
// level camera shows it, wide enough for the panel at its own scale, whatever the shape of
// the screen.

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class Camera;
}

namespace game {

class SidePanelLayout : public engine::Component {
public:
    engine::Ref<engine::Camera> levelCamera;
    engine::Ref<engine::Camera> panelCamera;
    float fieldRight = 848;  // world x of the field's right edge, its border included
    float panelWidth = 320;  // world units of the panel to show (its icons span 313)
    float margin = 0.01f;    // of the screen's width, between the field and the panel

    void onStart() override;
};

}  // namespace game
