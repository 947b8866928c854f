#pragma once
// Reads the advertising settings at its creation and starts the network for the game's
// application at its first run.

#include "engine/object/Component.h"

namespace game {

class UlvexPreload : public engine::Component {
public:
    void onCreate() override;
    void onStart() override;
};

}  // namespace game
