#pragma once
// Marks the water objects whose cells a tank carrying the boat opens and closes.

#include "engine/object/Component.h"

namespace game {

class WaterClear : public engine::Component {};

}  // namespace game
