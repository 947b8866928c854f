#pragma once
// Moves the player's tank over the level grid: reads the stick, turns, moves at 4 cells a
// second, snaps to the grid, stops at walls and water, slides on ice, and writes the tank's
// cell, its footprint and the player's passability map into the shared state.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class AudioSource;
}

namespace game {

class WeaponController;

class PlayerController : public engine::Component {
public:
    engine::Object* playerSprite = nullptr;  // the image of the current tank level
    WeaponController* weapon = nullptr;
    bool invul = false;      // shielded: enemy bullets do no harm
    bool escalator = false;  // an ice slide is under way

    void renewPlayerSprite();  // shows the image of the new tank level
};

}  // namespace game
