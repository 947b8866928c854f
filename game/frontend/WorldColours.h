#pragma once
// The worlds' colours, and which world numbers three labels show (left, centre, right) for
// the world being played, each label in the colour of the world whose number it shows.

#include <array>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace game::worlds {

// World 1 orange, 2 purple, 3 red, 4 green, 5 yellow; white for any other number.
engine::Color Colour(int world);

// The numbers of the left, centre and right labels; nothing for a world outside 1 to 5, whose
// labels keep what the scene gave them.
std::optional<std::array<int, 3>> Labels(const std::optional<std::string>& currWorld);

}  // namespace game::worlds
