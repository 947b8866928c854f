#pragma once
// One sprite as drawn: its frames (all the same size, in art pixels) and its pivot.
// A sheet of several frames is packed as one picture with the frames side by side.

#include <string>
#include <vector>

#include "tools/content/Raster.h"

namespace tools {

struct SpriteArt {
    std::string name;
    std::vector<Raster> frames;
    float pivotX = 0.5f, pivotY = 0.5f;
    bool hasPivot = false;

    // The frames side by side, left to right.
    Raster sheet() const;
};

}  // namespace tools
