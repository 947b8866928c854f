#pragma once
// One part of a wall cell (a brick cell has four). A bullet removes a breakable part; steel
// only rings, except under the player's bullet at tank level 4, which clears the cell.

#include "engine/object/Component.h"

namespace engine {
struct Sprite;
}

namespace game {

class WallTrigger : public engine::Component {
public:
    bool isInvulnarable = false;                  // steel
    bool isBase = false;                          // part of the base's wall
    const engine::Sprite* steelSprite = nullptr;  // the look of a base part while it is steel

    void ChangeState(bool invulnerable);

    void onStart() override;
    void onContactBegin(engine::Object& other) override;
};

}  // namespace game
