#pragma once
// Level sources: 26 lines of 26 characters, the first line being the top row of the field.
// Alphabet: '.' empty, '#' brick, '@' steel, 'S' spawn point, 'b' base wall, 'T' trees,
// '~' water, '_' ice, 'E' the base. Lines starting with ';' are comments and are skipped.
//
// A player's own level also carries, before its rows, its enemy line-up and the pace at
// which the enemies come (that of a shipped level's number, 1 the slowest, 35 the fastest):
//
//     ; Fortress
//     lineup 11112222333344441111
//     pace 12
//
// The shipped levels take both from the line-ups file and their number instead.

#include <optional>
#include <string>
#include <string_view>

#include "engine/storage/SourceFile.h"
#include "game/world/LevelGrid.h"
#include "game/world/Lineup.h"

namespace game {

struct LevelText {
    LevelGrid grid;
    std::optional<Lineup> lineup;
    std::optional<int> pace;
    bool operator==(const LevelText&) const = default;
};

class LevelSource {
public:
    static constexpr int kSlowestPace = 1;
    static constexpr int kFastestPace = 35;

    // The level, or nothing with `error` filled in.
    static std::optional<LevelText> parse(const std::string& text, const std::string& fileName,
                                          engine::SourceError& error);
    static std::optional<LevelText> load(const std::string& path, engine::SourceError& error);
    // The rows alone, as the shipped levels are written.
    static std::string format(const LevelGrid& grid);
    // A player's level: `title` as its first comment, its line-up and pace, then its rows.
    static std::string format(const LevelText& level, std::string_view title);
};

}  // namespace game
