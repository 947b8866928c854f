#pragma once
// Drawing recipes: one command per line, run in order on a picture (the commands are
// listed in assets/README.md). Colours are palette keys or #rrggbb / #rrggbbaa.

#include <string>

#include "tools/content/Raster.h"

namespace tools {

class SpriteSource;

class ArtPainter {
public:
    // Runs one command; false with `problem` set if the command is unknown or malformed.
    static bool run(const std::string& command, Raster& canvas, const SpriteSource& sprites,
                    std::string& problem);
};

}  // namespace tools
