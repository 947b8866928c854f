#pragma once
// Marks the player's tank. It carries no data and does nothing.

#include "engine/object/Component.h"

namespace game {

class mustBeOnPlayer : public engine::Component {};

}  // namespace game
