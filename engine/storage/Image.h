#pragma once
// A picture held in memory, 8 bits per channel, read pixel by pixel.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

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

    // PNG (or any format the image library reads). Nothing, with a log line, on failure.
    static std::optional<Image> decode(const std::vector<uint8_t>& bytes,
                                       const std::string& nameForLog);
    static std::optional<Image> load(const std::string& path);
    bool savePng(const std::string& path) const;

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace engine
