#include "engine/storage/Image.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <cstring>

#include "engine/base/Log.h"
#include "engine/storage/FileReader.h"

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

static_assert(sizeof(Color32) == 4, "pixels are decoded straight into the picture");

namespace {

// One decoder for one picture, freed however the decoding ends.
struct SpngContext {
    spng_ctx* ctx = spng_ctx_new(0);
    ~SpngContext() { spng_ctx_free(ctx); }
    SpngContext() = default;
    SpngContext(const SpngContext&) = delete;
    SpngContext& operator=(const SpngContext&) = delete;
};

bool WithinLimits(const spng_ihdr& header, const ImageLimits& limits) {
    return header.width >= 1 && header.height >= 1 &&
           header.width <= static_cast<uint32_t>(limits.maxWidth) &&
           header.height <= static_cast<uint32_t>(limits.maxHeight) &&
           static_cast<long long>(header.width) * header.height <= limits.maxPixels;
}

}  // namespace

std::optional<Image> Image::decode(const std::vector<uint8_t>& bytes, const std::string& nameForLog,
                                   ImageLimits limits) {
    if (bytes.empty()) {
        log::error("picture \"", nameForLog, "\" is empty");
        return std::nullopt;
    }
    SpngContext png;
    if (!png.ctx) {
        log::error("picture \"", nameForLog, "\" cannot be read: out of memory");
        return std::nullopt;
    }
    // No chunk can be longer than the file, and no more than the file is kept of them.
    spng_set_chunk_limits(png.ctx, bytes.size(), bytes.size());
    spng_ihdr header{};
    int rc = spng_set_png_buffer(png.ctx, bytes.data(), bytes.size());
    if (rc == 0) rc = spng_get_ihdr(png.ctx, &header);
    if (rc != 0) {
        log::error("picture \"", nameForLog, "\" cannot be read: ", spng_strerror(rc));
        return std::nullopt;
    }
    if (!WithinLimits(header, limits)) {
        log::error("picture \"", nameForLog, "\" is ", header.width, " x ", header.height,
                   ", larger than the ", limits.maxWidth, " x ", limits.maxHeight,
                   " it may be: it is not read");
        return std::nullopt;
    }
    Image img(static_cast<int>(header.width), static_cast<int>(header.height));
    size_t size = 0;
    rc = spng_decoded_image_size(png.ctx, SPNG_FMT_RGBA8, &size);
    if (rc == 0 && size != img.pixels_.size() * sizeof(Color32)) rc = SPNG_EOVERFLOW;
    if (rc == 0)
        rc = spng_decode_image(png.ctx, img.pixels_.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (rc != 0) {
        log::error("picture \"", nameForLog, "\" cannot be read: ", spng_strerror(rc));
        return std::nullopt;
    }
    return img;
}

std::optional<Image> Image::load(const std::string& path, ImageLimits limits) {
    FileContents file = ReadRegularFile(path, kMaxFileBytes);
    if (file.status != FileStatus::Read) {
        log::error("picture \"", path, "\" cannot be read: it ", file.problem);
        return std::nullopt;
    }
    return decode(std::vector<uint8_t>(file.bytes.begin(), file.bytes.end()), path, limits);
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
