#pragma once
// A level's picture, one pixel a cell, the picture's top row being the field's top row,
// each cell in its colour of the game's table of cells.

#include <optional>
#include <string>

#include "game/world/LevelGrid.h"
#include "tools/content/Raster.h"

namespace tools {

class LevelPicture {
public:
    static Raster toPicture(const game::LevelGrid& grid);
    // Nothing if the picture is not 26 x 26 or holds a colour of no cell (`problem` says why).
    static std::optional<game::LevelGrid> fromPicture(const Raster& picture,
                                                      std::string* problem = nullptr);

    static Color32 colorOf(game::LevelCell cell);
    static std::optional<game::LevelCell> cellOfColor(Color32 color);
};

}  // namespace tools
