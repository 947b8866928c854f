#pragma once
// A picture held in memory, 8 bits per channel, read pixel by pixel. Reading and writing
// picture files is the job of a decoder (ImageDecoder.h) and of the PNG codec in
// engine/backend/png.

#include <cstdint>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// The largest picture a reader accepts, checked from the file's header before anything is
// decoded. The defaults fit the game's largest atlas with room to grow.
struct ImageLimits {
    int maxWidth = 8192, maxHeight = 8192;
    long long maxPixels = 16LL << 20;  // 64 MiB of pixels once decoded
};

class Image {
public:
    Image() = default;
    Image(int width, int height, Color32 fill = {});
    // `topDown` holds width x height pixels, row 0 at the top, as a picture file stores them.
    Image(int width, int height, std::vector<Color32> topDown);

    int width() const { return width_; }
    int height() const { return height_; }
    // x from the left, y from the bottom row, as level pictures are read.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    // Row 0 at the top, as the picture is stored in a file.
    const std::vector<Color32>& pixelsTopDown() const { return pixels_; }

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
