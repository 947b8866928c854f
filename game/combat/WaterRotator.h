#pragma once
// A plain marker on the water's picture.

#include "engine/object/Component.h"

namespace game {

class WaterRotator : public engine::Component {};

}  // namespace game
