/*
 * Decodes PNG bytes into rows of RGBA pixels that the caller provides, and encodes an Image back
 * to a file, both through libspng. Reading checks the header against the limits before it asks for
 * room, then decodes straight into that room where the row spacing allows. Writing first tries to
 * reduce the picture to a palette and falls back to full RGBA. Failures are logged with the
 * picture's name and returned, not thrown.
 */
#include "engine/backend/png/Png.h"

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
    // Null when memory runs out, which decodeInto checks before using it.
    spng_ctx* ctx = spng_ctx_new(0);
    ~SpngContext() { spng_ctx_free(ctx); }
    SpngContext() = default;
    SpngContext(const SpngContext&) = delete;
    SpngContext& operator=(const SpngContext&) = delete;
};

// The product is taken in 64 bits: 65536 x 65536 would wrap to 0 in 32 bits and pass any pixel
// limit.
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
    // The copies and row offsets below count on exactly four bytes a pixel with no padding, so any
    // other size is refused before a byte is written.
    if (rc == 0 && size != rowBytes * header.height) rc = SPNG_EOVERFLOW;
    if (rc != 0) return rc;
    // Rows that touch form one block, which the library can fill in a single call.
    if (rows.pitch == rowBytes)
        return spng_decode_image(ctx, rows.first, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
    // Interlaced pixels arrive in several passes over the picture, so no row is complete until the
    // end. The picture is decoded tightly packed first, then each row is copied to its place.
    if (header.interlace_method != 0) {
        std::vector<uint8_t> whole(size);
        rc = spng_decode_image(ctx, whole.data(), size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS);
        for (uint32_t y = 0; rc == 0 && y < header.height; ++y)
            std::memcpy(rows.first + y * rows.pitch, whole.data() + y * rowBytes, rowBytes);
        return rc;
    }
    // With no buffer given, this call only prepares the decoder; the loop then fetches one row at
    // a time and row_num says where it belongs. A 100-pixel row holds 400 bytes, and with a pitch
    // of 512 row 3 starts at byte 1536.
    rc = spng_decode_image(ctx, nullptr, 0, SPNG_FMT_RGBA8,
                           SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
    spng_row_info row{};
    while (rc == 0 && (rc = spng_get_row_info(ctx, &row)) == 0)
        rc = spng_decode_row(ctx, rows.first + row.row_num * rows.pitch, rowBytes);
    // The end of the image is reported as SPNG_EOI, which is how the loop normally finishes; any
    // other code is a real error.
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
    // Asked only once the size is within the limits, so the caller never has to make room for an
    // oversized picture, and both casts start from checked values.
    std::optional<PixelRows> rows =
        rowsFor(static_cast<int>(header.width), static_cast<int>(header.height));
    // The caller may decline by returning nothing. A pitch shorter than a row would make each row
    // overwrite the end of the one before.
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

// Numbers the colours in the order they first appear and gives up at the 257th, since an index is
// one byte. The result is nothing in that case, and savePng then writes full RGBA.
std::optional<Indexed> IndexedFrom(const Image& image) {
    Indexed out;
    std::unordered_map<uint32_t, uint8_t> known;
    out.indices.reserve(image.pixelsTopDown().size());
    for (Color32 c : image.pixelsTopDown()) {
        // Alpha is part of the key, so the same red at alpha 255 and at alpha 128 takes two
        // palette entries.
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
    // Each palette entry has its own alpha, so the two counts must match.
    out.alpha.n_type3_entries = out.palette.n_entries;
    return out;
}

// Encodes rows of pixels of the header's kind (with a palette and its alphas, or none)
// and writes the file.
bool Encode(spng_ihdr header, Indexed* palette, std::vector<uint8_t>& pixels,
            const std::string& path) {
    // The first error stays in rc and skips the remaining steps, so the message names the step
    // that failed.
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    if (!ctx) {
        log::error("cannot write \"", path, "\": out of memory");
        return false;
    }
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    int rc = spng_set_ihdr(ctx, &header);
    if (rc == 0 && palette) rc = spng_set_plte(ctx, &palette->palette);
    if (rc == 0 && palette) rc = spng_set_trns(ctx, &palette->alpha);
    if (rc == 0)
        rc = spng_encode_image(ctx, pixels.data(), pixels.size(), SPNG_FMT_PNG,
                               SPNG_ENCODE_FINALIZE);
    size_t size = 0;
    void* bytes = rc == 0 ? spng_get_png_buffer(ctx, &size, &rc) : nullptr;
    // The finished buffer was handed over by spng_get_png_buffer and outlives the context; it is
    // released with std::free after writing.
    spng_ctx_free(ctx);
    if (!bytes) {
        log::error("cannot write \"", path, "\": ", spng_strerror(rc));
        return false;
    }
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(static_cast<const char*>(bytes), static_cast<std::streamsize>(size));
    std::free(bytes);
    // The flush pushes out what is still buffered, so a file that could not be opened and a failed
    // write both show up here.
    if (!out.flush()) log::error("cannot write \"", path, "\"");
    return static_cast<bool>(out);
}

// 8 bits per sample; the last three zeros are the compression method, the filter method and no
// interlacing.
spng_ihdr HeaderOf(const Image& image, uint8_t colourType) {
    return {static_cast<uint32_t>(image.width()),
            static_cast<uint32_t>(image.height()),
            8,
            colourType,
            0,
            0,
            0};
}

}  // namespace

// With a palette: a quarter of the bytes to inflate when the picture is read again.
bool savePng(const Image& image, const std::string& path) {
    if (std::optional<Indexed> indexed = IndexedFrom(image))
        return Encode(HeaderOf(image, SPNG_COLOR_TYPE_INDEXED), &*indexed, indexed->indices, path);
    const std::vector<Color32>& pixels = image.pixelsTopDown();
    std::vector<uint8_t> bytes(pixels.size() * 4);
    // Copied by channel, so the byte order in the file is R, G, B, A however Color32 is laid out.
    for (size_t i = 0; i < pixels.size(); ++i) {
        bytes[i * 4] = pixels[i].r;
        bytes[i * 4 + 1] = pixels[i].g;
        bytes[i * 4 + 2] = pixels[i].b;
        bytes[i * 4 + 3] = pixels[i].a;
    }
    return Encode(HeaderOf(image, SPNG_COLOR_TYPE_TRUECOLOR_ALPHA), nullptr, bytes, path);
}

}  // namespace engine
