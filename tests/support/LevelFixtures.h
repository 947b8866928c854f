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

// A playable field that keeps to the design rules: two brick bands with a gap in the
// middle, trees and water on the left only, steel on the middle line above the base and a
// brick beside it.
inline std::vector<std::string> designedField() {
    std::vector<std::string> rows = openField();
    for (int column = 0; column < 26; ++column)
        for (int row : {8, 9, 16, 17})
            if (column < 10 || column > 15) put(rows, column, row, '#');
    for (int row = 18; row <= 23; ++row)
        put(rows, 3, row, 'T'), put(rows, 4, row, 'T'), put(rows, 5, row, 'T'),
            put(rows, 7, row, '~');
    put(rows, 12, 4, '@'), put(rows, 13, 4, '@'), put(rows, 16, 1, '#');
    return rows;
}

inline game::LevelGrid grid(const std::vector<std::string>& rows) {
    engine::SourceError error;
    auto parsed = game::LevelSource::parse(join(rows), "fixture.txt", error);
    return parsed ? parsed->grid : game::LevelGrid{};
}

}  // namespace level_fixtures
