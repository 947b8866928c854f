#include "engine/backend/png/Png.h"

#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/base/Log.h"
#include "engine/storage/FileReader.h"

namespace engine {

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

// Decodes the whole picture into `rows`; rows further apart than a row's bytes are decoded
// one by one (not interlaced) or through a picture of their own (interlaced).
int DecodeRows(spng_ctx* ctx, const spng_ihdr& header, const PixelRows& rows) {
    size_t size = 0;
    int rc = spng_decoded_image_size(ctx, SPNG_FMT_RGBA8, &size);
    const size_t rowBytes = static_cast<size_t>(header.width) * 4;
    if (rc == 0 && size != rowBytes * header.height) rc = SPNG_EOVERFLOW;
    if (rc != 0) return rc;
    if (rows.pitch == rowBytes)
        return spng_decode_image(ctx, rows.first, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    if (header.interlace_method != 0) {
        std::vector<uint8_t> whole(size);
        rc = spng_decode_image(ctx, whole.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
        for (uint32_t y = 0; rc == 0 && y < header.height; ++y)
            std::memcpy(rows.first + y * rows.pitch, whole.data() + y * rowBytes, rowBytes);
        return rc;
    }
    rc = spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8,
                           SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    spng_row_info row{};
    while (rc == 0 && (rc = spng_get_row_info(ctx, &row)) == 0)
        rc = spng_decode_row(ctx, rows.first + row.row_num * rows.pitch, rowBytes);
    return rc == SPNG_EOI ? 0 : rc;
}

}  // namespace

bool PngDecoder::decodeInto(const std::vector<uint8_t>& bytes, const std::string& nameForLog,
                            const PixelRowsFor& rowsFor, ImageLimits limits) const {
    if (bytes.empty()) {
        log::error("picture \"", nameForLog, "\" is empty");
        return false;
    }
    SpngContext png;
    if (!png.ctx) {
        log::error("picture \"", nameForLog, "\" cannot be read: out of memory");
        return false;
    }
    // No chunk can be longer than the file, and no more than the file is kept of them.
    spng_set_chunk_limits(png.ctx, bytes.size(), bytes.size());
    spng_ihdr header{};
    int rc = spng_set_png_buffer(png.ctx, bytes.data(), bytes.size());
    if (rc == 0) rc = spng_get_ihdr(png.ctx, &header);
    if (rc != 0) {
        log::error("picture \"", nameForLog, "\" cannot be read: ", spng_strerror(rc));
        return false;
    }
    if (!WithinLimits(header, limits)) {
        log::error("picture \"", nameForLog, "\" is ", header.width, " x ", header.height,
                   ", larger than the ", limits.maxWidth, " x ", limits.maxHeight,
                   " it may be: it is not read");
        return false;
    }
    std::optional<PixelRows> rows =
        rowsFor(static_cast<int>(header.width), static_cast<int>(header.height));
    if (!rows || !rows->first || rows->pitch < static_cast<size_t>(header.width) * 4) {
        log::error("picture \"", nameForLog, "\" cannot be read: no room for its pixels");
        return false;
    }
    rc = DecodeRows(png.ctx, header, *rows);
    if (rc != 0) {
        log::error("picture \"", nameForLog, "\" cannot be read: ", spng_strerror(rc));
        return false;
    }
    return true;
}

std::optional<Image> loadPng(const std::string& path, ImageLimits limits) {
    FileContents file = ReadRegularFile(path, kMaxPngFileBytes);
    if (file.status != FileStatus::Read) {
        log::error("picture \"", path, "\" cannot be read: it ", file.problem);
        return std::nullopt;
    }
    return PngDecoder().decode(std::vector<uint8_t>(file.bytes.begin(), file.bytes.end()), path,
                               limits);
}

namespace {

// A picture of at most 256 colours, as indices into them.
struct Indexed {
    spng_plte palette{};
    spng_trns alpha{};
    std::vector<uint8_t> indices;
};

std::optional<Indexed> IndexedFrom(const Image& image) {
    Indexed out;
    std::unordered_map<uint32_t, uint8_t> known;
    out.indices.reserve(image.pixelsTopDown().size());
    for (Color32 c : image.pixelsTopDown()) {
        const uint32_t key = static_cast<uint32_t>(c.r) | static_cast<uint32_t>(c.g) << 8 |
                             static_cast<uint32_t>(c.b) << 16 | static_cast<uint32_t>(c.a) << 24;
        auto it = known.find(key);
        if (it == known.end()) {
            if (known.size() == 256) return std::nullopt;
            const uint32_t n = out.palette.n_entries++;
            out.palette.entries[n] = {c.r, c.g, c.b, 0};
            out.alpha.type3_alpha[n] = c.a;
            it = known.emplace(key, static_cast<uint8_t>(n)).first;
        }
        out.indices.push_back(it->second);
    }
    out.alpha.n_type3_entries = out.palette.n_entries;
    return out;
}

// Written with a palette: a quarter of the bytes to inflate when the picture is read again.
bool SaveIndexed(const Image& image, const Indexed& indexed, const std::string& path) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    if (!ctx) return false;
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr header{static_cast<uint32_t>(image.width()),
                     static_cast<uint32_t>(image.height()),
                     8,
                     SPNG_COLOR_TYPE_INDEXED,
                     0,
                     0,
                     0};
    Indexed chunks = indexed;  // the encoder takes them by pointer to non-const
    int rc = spng_set_ihdr(ctx, &header);
    if (rc == 0) rc = spng_set_plte(ctx, &chunks.palette);
    if (rc == 0) rc = spng_set_trns(ctx, &chunks.alpha);
    if (rc == 0)
        rc = spng_encode_image(ctx, chunks.indices.data(), chunks.indices.size(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE);
    size_t size = 0;
    void* bytes = rc == 0 ? spng_get_png_buffer(ctx, &size, &rc) : nullptr;
    spng_ctx_free(ctx);
    if (!bytes) {
        log::error("cannot write \"", path, "\": ", spng_strerror(rc));
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    std::free(bytes);
    if (!out.flush()) log::error("cannot write \"", path, "\"");
    return static_cast<bool>(out);
}

}  // namespace

bool savePng(const Image& image, const std::string& path) {
    if (std::optional<Indexed> indexed = IndexedFrom(image))
        return SaveIndexed(image, *indexed, path);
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
