#pragma once
// Level grids written as text for tests: one line per row, the top row first (as the
// level is seen), one symbol per cell from the game's table of cells ('.' empty, '#' brick,
// '@' steel, 'S' a spawn point or an enemy's anchor, 'B' the rest of an enemy, 'P' the
// player, '~' water, '_' ice, 'T' trees, 'b' a base wall, 'E' the base).

#include <stdexcept>
#include <string>
#include <vector>

#include "game/world/Cells.h"
#include "game/world/Grid.h"

namespace testing_support {

inline int CellCode(char symbol) {
    const game::cells::Kind* kind = game::cells::KindOfSymbol(symbol);
    if (!kind) throw std::invalid_argument(std::string("no cell has the symbol '") + symbol + "'");
    return kind->code;
}

inline game::Grid GridFromText(const std::vector<std::string>& rows) {
    const int height = static_cast<int>(rows.size());
    const int width = height == 0 ? 0 : static_cast<int>(rows.front().size());
    game::Grid g(height, width, 0);
    for (int i = 0; i < height; ++i)
        for (int x = 0; x < width && x < static_cast<int>(rows[size_t(i)].size()); ++x)
            g.set(height - 1 - i, x, CellCode(rows[size_t(i)][size_t(x)]));
    return g;
}

}  // namespace testing_support
