#pragma once
// On every enemy tank: puts a bonus on the field when a carrier is first hit.

#include <vector>

#include "engine/core/Component.h"

namespace engine {
struct Template;
}

namespace game {

class BonusesSpawn : public engine::Component {
public:
    std::vector<const engine::Template*> BonusPrefabs;

    void BonusMethod();
};

}  // namespace game
