/*
 * Reads the line-up text line by line into a list indexed by level number minus one. Parse skips
 * blanks and comments, hands each remaining line to ParseLineup, and pads the result to its fixed
 * length.
 */
#include "game/enemies/Lineups.h"

#include <sstream>

#include "engine/base/Log.h"

namespace game {

namespace {

std::string Trimmed(const std::string& s) {
    // The carriage return is trimmed too, so text with Windows line endings parses alike.
    const size_t first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::vector<Lineups::Lineup> Lineups::Parse(const std::string& text) {
    std::vector<Lineup> lineups;
    std::istringstream in(text);
    std::string raw;
    int lineNumber = 0;
    while (std::getline(in, raw) && static_cast<int>(lineups.size()) < kLevels) {
        ++lineNumber;
        const std::string line = Trimmed(raw);
        if (line.empty() || line.front() == '#') continue;
        std::optional<Lineup> lineup = ParseLineup(line);
        // A broken line still takes its level's place; dropping it would shift every later level
        // forward by one.
        if (!lineup) {
            engine::log::error("enemy line-ups, line ", lineNumber,
                               ": expected 20 digits 1 to 4, found \"", line, "\"; level ",
                               lineups.size() + 1, " gets basic tanks");
            lineup = Basic();
        }
        lineups.push_back(*lineup);
    }
    if (static_cast<int>(lineups.size()) < kLevels)
        engine::log::error("enemy line-ups: ", lineups.size(), " of ", kLevels,
                           " levels given; the rest get basic tanks");
    while (static_cast<int>(lineups.size()) < kLevels)
        lineups.push_back(Basic());
    return lineups;
}

}  // namespace game
