#pragma once
// Packs sprite sheets into textures: every art pixel becomes a scale x scale block of
// texture pixels, sprites sit on shelves (tallest first) with transparent padding between
// them, and a manifest names each sprite's texture and rectangle in the engine's atlas
// format. A large picture may be given a texture of its own, so that a screen that shows
// it decodes only what it shows.

#include <optional>
#include <string>
#include <vector>

#include "tools/content/SpriteArt.h"

namespace tools {

struct AtlasPage {
    std::string file;  // beside the manifest
    Raster texture;
};

struct PackedAtlas {
    std::vector<AtlasPage> pages;  // the shared page first, if any sprite is on it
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
        // A sprite of at least this many texture pixels gets a page of its own; 0: none does.
        long long ownPageFrom = 0;
    };

    // The shared page is `textureFile`; a page of its own is named after the file and the
    // sprite: "screens.png" and "console_plate" give "screens_console_plate.png".
    // Nothing (with `problem` set) if the sprites do not fit in maxSize x maxSize.
    static std::optional<PackedAtlas> pack(const std::vector<SpriteArt>& sprites,
                                           const std::string& textureFile, const Options& options,
                                           std::string& problem);
    // Shelf placement of rectangles of the given sizes in a texture `width` wide; returns
    // the used height.
    static int place(std::vector<AtlasPlacement>& items, int width, int padding);
    // The file of a sprite's own page.
    static std::string ownPageFile(const std::string& textureFile, const std::string& sprite);
};

}  // namespace tools
