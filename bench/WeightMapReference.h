#pragma once
// The enemies' wavefront written the direct way: one sweep over the whole grid per step,
// rows from the bottom, columns from the left, until the tank's anchor is reached or
// W x H + 1 sweeps have run. It is the yardstick for game::WeightMap::Spread, which must
// give the same grid: the benchmark times both and the tests compare them.

#include "game/world/Grid.h"

namespace reference {

inline bool standable(int value) {
    return value != -2 && value != 0;
}

inline void SpreadBySweeps(game::Grid& c, int startX, int startY) {
    const int w = c.columns(), h = c.rows();
    int step = 0;
    do {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                if (c.at(y, x) != step) continue;
                if (x - 1 >= 0 && y - 1 >= 0 && c.at(y, x - 1) == -1 &&
                    standable(c.at(y - 1, x - 1)))
                    c.set(y, x - 1, step + 1);
                if (y - 2 >= 0 && x + 1 < w && c.at(y - 2, x) == -1 &&
                    standable(c.at(y - 2, x + 1)) && c.at(y - 1, x + 1) == -1)
                    c.set(y - 1, x, step + 1);
                if (x + 2 < w && y - 1 >= 0 && c.at(y, x + 2) == -1 &&
                    standable(c.at(y - 1, x + 2)) && c.at(y - 1, x + 1) == -1)
                    c.set(y, x + 1, step + 1);
                if (y + 1 < h && x + 1 < w && c.at(y + 1, x) == -1 && standable(c.at(y + 1, x + 1)))
                    c.set(y + 1, x, step + 1);
            }
        ++step;
    } while (c.at(startY, startX) == -1 && step <= w * h);
}

}  // namespace reference
