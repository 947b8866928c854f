#pragma once
// Small fields for the built-in player's tests: open ground with the base in its place.

#include "game/autoplay/BotFieldView.h"
#include "game/world/Grid.h"

namespace testing_support {

// 26 x 26 of empty ground, the base on columns 12-13 of rows 0-1 inside its walls.
inline game::Grid OpenField() {
    game::Grid g(26, 26, 0);
    for (int x = 12; x <= 13; ++x)
        for (int y = 0; y <= 1; ++y)
            g.set(y, x, 9);
    for (int y = 0; y <= 2; ++y)
        g.set(y, 11, 5), g.set(y, 14, 5);
    g.set(2, 12, 5), g.set(2, 13, 5);
    return g;
}

// A tank standing on the anchor (column, row), facing `facing`.
inline game::TankSight TankAt(int column, int row, game::Direction facing = game::Down) {
    game::TankSight t;
    t.at = {32.f * static_cast<float>(column), 32.f * static_cast<float>(row)};
    t.facing = facing;
    return t;
}

// The view of `map` with the player's tank on the anchor (column, row).
inline game::BotFieldView ViewWithMe(const game::Grid& map, int column, int row,
                                     game::Direction facing = game::Up) {
    game::BotFieldView view(map);
    view.present = true;
    view.canSteer = true;
    view.me = TankAt(column, row, facing);
    view.myCell = {column, row};
    return view;
}

}  // namespace testing_support
