#pragma once
// On every enemy tank: puts a bonus on the field when a carrier is first hit.

#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Routine.h"

namespace engine {
struct Template;
}

namespace game {

class BonusesSpawn : public engine::Component {
public:
    // Index d gives a bonus of type d; indices past the end give none.
    std::vector<const engine::Template*> BonusPrefabs;

    void onStart() override;

    void BonusMethod();
    engine::Routine SpawnBonus();
};

}  // namespace game
