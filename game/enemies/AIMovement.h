#pragma once
// The movement brain of one enemy tank: random wandering, then hunting the player, then
// the base, over weight maps; its one bullet and its firing cycle; its armour picture.

#include "engine/core/Component.h"

namespace game {

enum class states : int { random = 0, targetPlayer = 1, targetBase = 2 };

class AIMovement : public engine::Component {
public:
    float speedAI = 32;   // moves 4 x speedAI world units per second
    bool invul = true;    // hits are ignored (the first second after release)
    bool permissionFire = true;
    states AIState = states::random;

    void ChangeColor();  // shows the armour left
};

}  // namespace game
