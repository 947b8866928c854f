#pragma once
// The colours of the five worlds, and which world numbers the three cartridge labels show
// (left, centre, right) while a world is being played.

#include <array>
#include <optional>
#include <string>

#include "engine/base/Math.h"

namespace game {

// World 1 orange, 2 purple, 3 red, 4 green, 5 yellow; white for any other number.
inline constexpr std::array<engine::Color, 5> kWorldColours = {{
    {1.f, 0.557f, 0.f, 1.f},
    {0.9f, 0.02f, 1.f, 1.f},
    {1.f, 0.f, 0.f, 1.f},
    {0.f, 1.f, 0.f, 1.f},
    {1.f, 1.f, 0.f, 1.f},
}};

inline engine::Color WorldColour(int world) {
    if (world < 1 || world > 5) return engine::Color::white();
    return kWorldColours[static_cast<size_t>(world - 1)];
}

// The world numbers of the left, centre and right labels for `currWorld`; nothing for a
// value that is no world ("0" after a lost game, or none yet).
inline std::optional<std::array<int, 3>> WorldLabels(const std::optional<std::string>& currWorld) {
    if (!currWorld) return std::nullopt;
    if (*currWorld == "1") return std::array{2, 1, 3};
    if (*currWorld == "2") return std::array{1, 2, 3};
    if (*currWorld == "3") return std::array{2, 3, 4};
    if (*currWorld == "4") return std::array{3, 4, 5};
    if (*currWorld == "5") return std::array{3, 5, 4};
    return std::nullopt;
}

}  // namespace game
