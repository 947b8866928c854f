#pragma once
// An RGBA picture addressed from the top-left corner, as the content tools draw and pack
// pictures; converts to and from the engine's Image for reading and writing PNG files.

#include <optional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/storage/Image.h"

namespace tools {

using engine::Color32;

class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Color32 fill = {0, 0, 0, 0});

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    // Outside the picture: transparent black on reading, ignored on writing.
    Color32 at(int x, int y) const;
    void set(int x, int y, Color32 c);
    // Alpha-blends `c` over the pixel.
    void blend(int x, int y, Color32 c);

    void fillRect(int x, int y, int w, int h, Color32 c);
    // Copies `src` with its top-left at (x, y); transparent pixels of `src` are skipped
    // when `overlay` is set, copied as they are otherwise.
    void blit(const Raster& src, int x, int y, bool overlay = false);
    Raster crop(int x, int y, int w, int h) const;
    // Every pixel becomes a factor x factor block.
    Raster scaled(int factor) const;
    // Keeps one pixel of every factor x factor block (the top-left one).
    Raster shrunk(int factor) const;

    engine::Image toImage() const;
    static Raster fromImage(const engine::Image& image);
    bool savePng(const std::string& path) const;
    static std::optional<Raster> loadPng(const std::string& path);

private:
    int width_ = 0, height_ = 0;
    std::vector<Color32> pixels_;
};

}  // namespace tools
