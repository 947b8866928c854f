/*
 * Keeps pixels in one array with the top row first, while callers count y from the bottom, so both
 * accessors flip the row.
 */
#include "engine/storage/Image.h"

namespace engine {

Image::Image(int width, int height, Color32 fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
}

Image::Image(int width, int height, std::vector<Color32> topDown)
    : width_(width), height_(height), pixels_(std::move(topDown)) {
    // Pads or trims a list of the wrong length, so the accessors' index stays inside the array.
    pixels_.resize(static_cast<size_t>(width) * static_cast<size_t>(height));
}

Color32 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    // In a 3 x 4 picture, (1, 0) is at (4 - 1 - 0) * 3 + 1 = 10, in the last stored row.
    return pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
                   static_cast<size_t>(x)];
}

void Image::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
            static_cast<size_t>(x)] = c;
}

}  // namespace engine
