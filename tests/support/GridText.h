#pragma once
// Level grids written as text for tests: one line per row, the top row first (as the
// level is seen), one character per cell: a digit is its code, 'B' is 11 (an enemy's
// footprint), '.' or ' ' is 0.

#include <string>
#include <vector>

#include "game/world/Grid.h"

namespace testing_support {

inline int CellCode(char c) {
    if (c == 'B') return 11;
    if (c >= '0' && c <= '9') return c - '0';
    return 0;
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
