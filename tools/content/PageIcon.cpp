#include "tools/content/PageIcon.h"

#include <algorithm>

namespace tools {

Raster PageIcon::draw(const AtlasSheets& art, int size) {
    Raster tank = art.frame("tank_player_1", 2, 0);
    if (tank.empty() || size < 1) return {};
    Raster icon(size, size, {16, 16, 16, 255});
    // Whole pixels of art only: a blurred tank reads as a blot at 32 pixels.
    Raster big = tank.scaled(std::max(1, size / kArtSize));
    icon.blit(big, (size - big.width()) / 2, (size - big.height()) / 2, true);
    return icon;
}

}  // namespace tools
