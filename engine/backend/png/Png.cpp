#include "engine/backend/png/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <iterator>

#include "engine/base/Log.h"

namespace engine {

namespace {
// The pixels of an RGBA32 surface, row 0 at the top.
std::vector<Color32> pixelsOf(SDL_Surface* rgba) {
    std::vector<Color32> pixels(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
    SDL_LockSurface(rgba);
    for (int row = 0; row < rgba->h; ++row) {
        const auto* src =
            static_cast<const uint8_t*>(rgba->pixels) + static_cast<ptrdiff_t>(row) * rgba->pitch;
        std::memcpy(&pixels[static_cast<size_t>(row) * static_cast<size_t>(rgba->w)], src,
                    static_cast<size_t>(rgba->w) * 4);
    }
    SDL_UnlockSurface(rgba);
    return pixels;
}
}  // namespace

std::optional<Image> PngDecoder::decode(const std::vector<uint8_t>& bytes,
                                        const std::string& nameForLog) const {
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
    Image image(rgba->w, rgba->h, pixelsOf(rgba));
    SDL_FreeSurface(rgba);
    return image;
}

std::optional<Image> loadPng(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        log::error("picture \"", path, "\" is missing");
        return std::nullopt;
    }
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    return PngDecoder().decode(bytes, path);
}

bool savePng(const Image& image, const std::string& path) {
    const int w = image.width(), h = image.height();
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) {
        log::error("cannot write \"", path, "\": ", SDL_GetError());
        return false;
    }
    SDL_LockSurface(s);
    for (int row = 0; row < h; ++row) {
        std::memcpy(static_cast<uint8_t*>(s->pixels) + static_cast<ptrdiff_t>(row) * s->pitch,
                    &image.pixelsTopDown()[static_cast<size_t>(row) * static_cast<size_t>(w)],
                    static_cast<size_t>(w) * 4);
    }
    SDL_UnlockSurface(s);
    int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    if (rc != 0) log::error("cannot write \"", path, "\": ", IMG_GetError());
    return rc == 0;
}

}  // namespace engine
