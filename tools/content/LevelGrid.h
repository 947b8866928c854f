#pragma once
// A level as a grid of cell codes, row 0 at the bottom, and its picture: one pixel a cell,
// the picture's top row being the field's top row. Also the source alphabet, one
// character per code, as the game's table of cells has it.

#include <array>
#include <optional>
#include <string>

#include "game/world/Cells.h"
#include "tools/content/Raster.h"

namespace tools {

// The kinds of cell a level picture may hold; their codes, symbols and colours are the
// game's table of cells.
enum class Cell : int {
    Empty = game::cells::kEmpty,
    Brick = game::cells::kBrick,
    Steel = game::cells::kSteel,
    Spawn = game::cells::kSpawn,
    BaseWall = game::cells::kBaseWall,
    Trees = game::cells::kTrees,
    Water = game::cells::kWater,
    Ice = game::cells::kIce,
    Base = game::cells::kBase,
};

class LevelGrid {
public:
    static constexpr int kSize = game::cells::kLevelSize;

    LevelGrid();
    Cell at(int column, int row) const;  // outside the field: Steel, as a border would be
    void set(int column, int row, Cell cell);
    bool operator==(const LevelGrid&) const = default;

    Raster toPicture() const;
    // Nothing if the picture is not 26 x 26 or holds a colour of no cell (`problem` says why).
    static std::optional<LevelGrid> fromPicture(const Raster& picture,
                                                std::string* problem = nullptr);

    static Color32 colorOf(Cell cell);
    static std::optional<Cell> cellOfColor(Color32 color);
    static std::optional<Cell> cellOfChar(char c);
    static char charOf(Cell cell);
    // Tanks may drive over empty ground, trees and ice.
    static bool enterable(Cell cell);

private:
    std::array<Cell, kSize * kSize> cells_{};
};

}  // namespace tools
