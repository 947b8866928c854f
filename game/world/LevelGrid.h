#pragma once
// A level as a grid of the cells a level source or picture may hold, row 0 at the bottom,
// and the source alphabet, one character per cell, as the game's table of cells has it.
// Read alike by the level compiler and checker, the construction mode and its files.

#include <array>
#include <optional>

#include "game/world/Cells.h"

namespace game {

// The kinds of cell a level may hold; their codes, symbols and colours are the game's
// table of cells.
enum class LevelCell : int {
    Empty = cells::kEmpty,
    Brick = cells::kBrick,
    Steel = cells::kSteel,
    Spawn = cells::kSpawn,
    BaseWall = cells::kBaseWall,
    Trees = cells::kTrees,
    Water = cells::kWater,
    Ice = cells::kIce,
    Base = cells::kBase,
};

class LevelGrid {
public:
    static constexpr int kSize = cells::kLevelSize;

    LevelGrid();
    LevelCell at(int column, int row) const;  // outside the field: Steel, as a border would be
    void set(int column, int row, LevelCell cell);
    bool operator==(const LevelGrid&) const = default;

    static std::optional<LevelCell> cellOfChar(char c);
    static char charOf(LevelCell cell);
    // The painted kind of a cell code, if a level may hold it.
    static std::optional<LevelCell> cellOfCode(int code);
    // Tanks may drive over empty ground, trees and ice.
    static bool enterable(LevelCell cell);

private:
    std::array<LevelCell, kSize * kSize> cells_{};
};

}  // namespace game
