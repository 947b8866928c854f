#pragma once
// On a screen with no way back (the consent notice), the back key leaves the app, as the
// back key of a phone's first screen does.

#include "engine/object/Component.h"

namespace game {

class QuitOnBackKey : public engine::Component {
public:
    void onFrame() override;
};

}  // namespace game
