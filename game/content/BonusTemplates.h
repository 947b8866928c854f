#pragma once
// The six bonuses that a carrier drops, one per bonus type.

#include <vector>

#include "game/world/BonusTypes.h"

namespace engine {
struct Template;
}

namespace game {

const engine::Template& BonusTemplate(Types type);
// All six, in the order of Types: index d is the bonus of type d.
std::vector<const engine::Template*> BonusTemplates();

}  // namespace game
