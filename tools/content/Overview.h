#pragma once
// Pictures for people: a world's 35 levels drawn with the real tile art in a 7 x 5 grid,
// and an atlas over a checker background, scaled up.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "game/world/LevelGrid.h"
#include "tools/content/Raster.h"

namespace tools {

// The sprites of a packed atlas, cut out of its texture, at art size (texture / scale).
class AtlasSheets {
public:
    // Nothing (and a line on stderr) if the manifest or texture cannot be read.
    static std::optional<AtlasSheets> load(const std::string& atlasDir, const std::string& name,
                                           int scale);
    // Every page of an atlas, one below the other, for a look at all of it; nothing if one
    // cannot be read.
    static std::optional<Raster> pages(const std::string& atlasDir, const std::string& name);
    static constexpr int kPageGap = 8;  // transparent rows between two pages
    // The first frame of a sprite whose sheet is `frames` frames wide; empty if unknown.
    Raster frame(const std::string& sprite, int frames = 1, int index = 0) const;

private:
    std::map<std::string, Raster> sheets_;
};

class Overview {
public:
    static constexpr int kCellPixels = 16;

    static Raster level(const game::LevelGrid& grid, const AtlasSheets& art);
    static Raster world(const std::vector<game::LevelGrid>& levels, const AtlasSheets& art);
    static Raster atlasPreview(const Raster& texture, int scale);
};

}  // namespace tools
