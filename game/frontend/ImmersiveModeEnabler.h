#pragma once
// Keeps the phone's system bars hidden while the game runs. One copy lives for the whole
// process: the first one survives every change of screen, and any later one removes itself
// at once. A desktop window has no bar to hide, so there it only says so in the log.

#include "engine/object/Component.h"

namespace game {

class ImmersiveModeEnabler : public engine::Component {
public:
    void onCreate() override;
};

}  // namespace game
