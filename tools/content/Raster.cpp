/*
 * Holds a picture as one array of pixels, top row first, and builds the drawing operations on at,
 * set and blend. Those three check the bounds themselves, so blit, crop and the scaling methods
 * may run over an edge: reads there give transparent black and writes are dropped. PNG files go
 * through the engine's Image, which counts rows from the bottom, so toImage turns the rows over.
 */
#include "tools/content/Raster.h"

#include <algorithm>

#include "engine/backend/png/Png.h"

namespace tools {

Raster::Raster(int width, int height, Color32 fill)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width * height), fill) {
}

Color32 Raster::at(int x, int y) const {
    if (!contains(x, y)) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(y * width_ + x)];
}

void Raster::set(int x, int y, Color32 c) {
    if (contains(x, y)) pixels_[static_cast<size_t>(y * width_ + x)] = c;
}

void Raster::blend(int x, int y, Color32 c) {
    if (!contains(x, y) || c.a == 0) return;
    // Handled apart from the mixing below: an opaque colour simply replaces the pixel.
    if (c.a == 255) {
        set(x, y, c);
        return;
    }
    Color32 d = at(x, y);
    auto mix = [&](int s, int t) {
        // Weighted by the new colour's alpha and rounded down: 200 at alpha 128 over 100 gives
        // (200 * 128 + 100 * 127) / 255 = 150.
        return static_cast<uint8_t>((s * c.a + t * (255 - c.a)) / 255);
    };
    // The old alpha counts only as far as the new colour lets it through, so an opaque pixel stays
    // opaque: 128 + 255 * 127 / 255 = 255.
    int outA = c.a + d.a * (255 - c.a) / 255;
    set(x, y, {mix(c.r, d.r), mix(c.g, d.g), mix(c.b, d.b), static_cast<uint8_t>(outA)});
}

void Raster::fillRect(int x, int y, int w, int h, Color32 c) {
    // Only the part on the raster: a rectangle far larger costs no more.
    const int x1 = std::min(x + w, width_), y1 = std::min(y + h, height_);
    // Starting at 0 drops the part left of or above the raster: x = -3 with w = 10 fills columns 0
    // to 6.
    for (int yy = std::max(y, 0); yy < y1; ++yy)
        for (int xx = std::max(x, 0); xx < x1; ++xx)
            set(xx, yy, c);
}

void Raster::blit(const Raster& src, int x, int y, bool overlay) {
    for (int sy = 0; sy < src.height(); ++sy) {
        for (int sx = 0; sx < src.width(); ++sx) {
            Color32 c = src.at(sx, sy);
            if (overlay)
                blend(x + sx, y + sy, c);
            else
                set(x + sx, y + sy, c);
        }
    }
}

Raster Raster::crop(int x, int y, int w, int h) const {
    // The result is w x h even where the rectangle leaves the picture; those pixels are
    // transparent.
    Raster out(w, h);
    for (int yy = 0; yy < h; ++yy)
        for (int xx = 0; xx < w; ++xx)
            out.set(xx, yy, at(x + xx, y + yy));
    return out;
}

Raster Raster::scaled(int factor) const {
    Raster out(width_ * factor, height_ * factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, at(x / factor, y / factor));
    return out;
}

Raster Raster::shrunk(int factor) const {
    // Rounded down, so leftover columns and rows are dropped: 33 pixels by a factor of 2 give 16.
    // The factor must not be 0.
    Raster out(width_ / factor, height_ / factor);
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, at(x * factor, y * factor));
    return out;
}

engine::Image Raster::toImage() const {
    engine::Image image(width_, height_);
    // The engine's picture counts rows from the bottom.
    for (int y = 0; y < height_; ++y)
        for (int x = 0; x < width_; ++x)
            image.setPixel(x, height_ - 1 - y, at(x, y));
    return image;
}

Raster Raster::fromImage(const engine::Image& image) {
    Raster out(image.width(), image.height());
    // These rows already start at the top, so they are not turned over as in toImage.
    const auto& top = image.pixelsTopDown();
    for (int y = 0; y < out.height(); ++y)
        for (int x = 0; x < out.width(); ++x)
            out.set(x, y, top[static_cast<size_t>(y * out.width() + x)]);
    return out;
}

bool Raster::savePng(const std::string& path) const {
    return engine::savePng(toImage(), path);
}

std::optional<Raster> Raster::loadPng(const std::string& path) {
    auto image = engine::loadPng(path);
    if (!image) return std::nullopt;
    return fromImage(*image);
}

}  // namespace tools
