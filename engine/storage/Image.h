#pragma once
// A picture held in memory, 8 bits per channel, read pixel by pixel.

#include <cstdint>
#include <optional>
#include <string>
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

    int width() const { return width_; }
    int height() const { return height_; }
    // x from the left, y from the bottom row, as level pictures are read.
    Color32 pixel(int x, int y) const;
    void setPixel(int x, int y, Color32 c);
    // Row 0 at the top, as the picture is stored in a file.
    const std::vector<Color32>& pixelsTopDown() const { return pixels_; }

    // A PNG file over this is not a picture of the game's.
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    // A PNG, decoded once its header shows it within `limits`; every chunk's length is
    // checked against the bytes there are. Nothing, with a log line, on failure.
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes,
                                       const std::string& nameForLog, ImageLimits limits = {});
    static std::optional<Image> load(const std::string& path, ImageLimits limits = {});
    bool savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
