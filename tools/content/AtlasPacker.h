#pragma once
// Packs sprite sheets into one texture: every art pixel becomes a scale x scale block of
// texture pixels, sprites sit on shelves (tallest first) with transparent padding between
// them, and a manifest names each sprite's rectangle in the engine's atlas format.

#include <optional>
#include <string>
#include <vector>

#include "tools/content/SpriteArt.h"

namespace tools {

struct PackedAtlas {
    Raster texture;
    std::string manifest;
};

struct AtlasPlacement {
    std::string name;
    int x = 0, y = 0, w = 0, h = 0;
};

class AtlasPacker {
public:
    struct Options {
        int scale = 2;
        int padding = 2;
        int maxSize = 2048;
    };

    // Nothing (with `problem` set) if the sprites do not fit in maxSize x maxSize.
    static std::optional<PackedAtlas> pack(const std::vector<SpriteArt>& sprites,
                                           const std::string& textureFile, const Options& options,
                                           std::string& problem);
    // Shelf placement of rectangles of the given sizes in a texture `width` wide; returns
    // the used height.
    static int place(std::vector<AtlasPlacement>& items, int width, int padding);
};

}  // namespace tools
