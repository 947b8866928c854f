#pragma once
// The enemy line-ups: one line per level of a world, 20 digits 1..4 (the enemy kinds in
// release order), read strictly for the build's check. Lines starting with '#' are
// comments; blank lines are skipped.

#include <optional>
#include <string>
#include <vector>

#include "game/world/Lineup.h"

namespace tools {

using game::Lineup;

class Lineups {
public:
    static constexpr int kLevels = 35;
    // The 35 line-ups, or nothing with the reason in `problem` ("line 7: ...").
    static std::optional<std::vector<Lineup>> parse(const std::string& text, std::string& problem);
    static std::optional<std::vector<Lineup>> load(const std::string& path, std::string& problem);
};

}  // namespace tools
