#include "engine/storage/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {

Image::Image(int width, int height, Color32 fill)
    : width_(width),
      height_(height),
      pixels_(static_cast<size_t>(width) * static_cast<size_t>(height), fill) {
}

Color32 Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
    return pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
                   static_cast<size_t>(x)];
}

void Image::setPixel(int x, int y, Color32 c) {
    if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
    pixels_[static_cast<size_t>(height_ - 1 - y) * static_cast<size_t>(width_) +
            static_cast<size_t>(x)] = c;
}

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes,
                                   const std::string& nameForLog) {
    if (bytes.empty()) {
        log::error("picture \"", nameForLog, "\" is empty");
        return std::nullopt;
    }
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    SDL_Surface* loaded = rw ? IMG_Load_RW(rw, 1) : nullptr;
    if (!loaded) {
        log::error("picture \"", nameForLog, "\" cannot be read: ", IMG_GetError());
        return std::nullopt;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) {
        log::error("picture \"", nameForLog, "\" cannot be converted: ", SDL_GetError());
        return std::nullopt;
    }
    Image img(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::memcpy(&img.pixels_[static_cast<size_t>(row) * static_cast<size_t>(rgba->w)], src,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return img;
}

std::optional<Image> Image::load(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("picture \"", path, "\" is missing");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return decode(bytes, path);
}

bool Image::savePng(const std::string& path) const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    SDL_LockSurface(s);
    for (int row = 0; row < height_; ++row) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(row) * s->pitch,
                    &pixels_[static_cast<size_t>(row) * static_cast<size_t>(width_)],
                    static_cast<size_t>(width_) * 4);
    }
    SDL_UnlockSurface(s);
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) log::error("cannot write \"", path, "\": ", IMG_GetError());
    return rc == 0;
}

}  // namespace engine
