#pragma once
// The web page's icon, in the game's own pixels: the player's tank on the dark field.

#include "tools/content/Overview.h"
#include "tools/content/Raster.h"

namespace tools {

class PageIcon {
public:
    static constexpr int kArtSize = 32;  // the tank's art, in its own pixels

    // A square of `size` pixels (a multiple of kArtSize keeps the pixels sharp); empty if the
    // art lacks the tank.
    static Raster draw(const AtlasSheets& art, int size);
};

}  // namespace tools
