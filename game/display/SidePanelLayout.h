#pragma once
// Places the side panel's camera beside the field: the panel's left edge just right of the
// field's bezel, its top below the console's speaker, at the level camera's scale where
// the room allows it. The big controls move the panel `bigShift` units to the right with
// the field, so it is shown small enough to fit the narrower room of that layout as well.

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
    float fieldRight = 856;  // world x of the bezel's right edge, in the standard layout
    float bigShift = 70;     // how far the big controls move the field and the panel
    float margin = 20;       // level-camera units between the panel and what is beside it
    float topGap = 150;      // level-camera units from the view's top to the panel's top
    float panelLeft = 0;     // in the panel camera's world: the panel's left edge
    float panelWidth = 320;  // and its size
    float panelHeight = 220;

    // After the level camera has been sized.
    void Fit();
};

}  // namespace game
