#pragma once
// A level as a grid of cell codes, row 0 at the bottom, and its picture: one pixel a cell,
// the picture's top row being the field's top row. Also the source alphabet, one
// character per code.

#include <array>
#include <optional>
#include <string>

#include "tools/content/Raster.h"

namespace tools {

enum class Cell : int {
    Empty = 0,
    Brick = 1,
    Steel = 2,
    Spawn = 3,
    BaseWall = 5,
    Trees = 6,
    Water = 7,
    Ice = 8,
    Base = 9,
};

class LevelGrid {
public:
    static constexpr int kSize = 26;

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
