/*
 * Packs a sprite's frames into one picture, frame i starting at x = i * w; without frames the
 * sheet is a default Raster.
 */
#include "tools/content/SpriteArt.h"

namespace tools {

Raster SpriteArt::sheet() const {
    if (frames.empty()) return {};
    const int w = frames[0].width(), h = frames[0].height();
    Raster out(w * static_cast<int>(frames.size()), h);
    for (size_t i = 0; i < frames.size(); ++i)
        out.blit(frames[i], static_cast<int>(i) * w, 0);
    return out;
}

}  // namespace tools
