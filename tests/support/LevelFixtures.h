#pragma once
// Small level sources for the tests: a valid open field, changed cell by cell. They are
// written in the symbols of the game's table of cells (game/world/Cells.h), which the level
// source reads them by.

#include <string>
#include <vector>

#include "game/world/LevelSource.h"

namespace level_fixtures {

// 26 rows, top first: spawns in the top row, the base and its walls at the bottom.
inline std::vector<std::string> openField() {
    std::vector<std::string> rows(26, std::string(26, '.'));
    rows[0][0] = rows[0][12] = rows[0][24] = 'S';
    rows[23] = "...........bbbb...........";
    rows[24] = "...........bEEb...........";
    rows[25] = "...........bEEb...........";
    return rows;
}

inline std::string join(const std::vector<std::string>& rows) {
    std::string text;
    for (const auto& row : rows)
        text += row + "\n";
    return text;
}

// Sets the cell at (column, row counted from the bottom) to `c`.
inline void put(std::vector<std::string>& rows, int column, int row, char c) {
    rows[static_cast<size_t>(25 - row)][static_cast<size_t>(column)] = c;
}

inline game::LevelGrid grid(const std::vector<std::string>& rows) {
    engine::SourceError error;
    auto parsed = game::LevelSource::parse(join(rows), "fixture.txt", error);
    return parsed ? parsed->grid : game::LevelGrid{};
}

}  // namespace level_fixtures
