#pragma once
// On every enemy tank: puts a bonus on the field when a carrier is first hit.

#include <optional>
#include <string>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Routine.h"
#include "game/enemies/BonusDrop.h"

namespace engine {
struct Template;
}

namespace game {

class BonusesSpawn : public engine::Component, public BonusDrop {
public:
    // Index d gives a bonus of type d; indices past the end give none.
    std::vector<const engine::Template*> BonusPrefabs;

    void onStart() override;

    void BonusMethod() override;
    engine::Routine SpawnBonus();

private:
    // The type drawn last ("lastBonus" in the preferences; a level of the player's own keeps
    // its own, so that its plays store nothing). None before the first draw.
    std::optional<std::string> LastBonus() const;
    void KeepLastBonus(const std::string& type);
};

}  // namespace game
