#pragma once
// PNG files, read into an Image and written from one: the only place that knows how a
// picture file is encoded. Only what reads or writes picture files links this (and the
// image libraries under it); the rest of the engine sees pictures through ImageDecoder.

#include <cstddef>
#include <optional>
#include <string>

#include "engine/storage/ImageDecoder.h"

namespace engine {

// Reads a PNG once its header shows it within the limits; every chunk's length is checked
// against the bytes there are.
class PngDecoder final : public ImageDecoder {
public:
    bool decodeInto(const std::vector<uint8_t>& bytes, const std::string& nameForLog,
                    const PixelRowsFor& rowsFor, ImageLimits limits = {}) const override;
};

// A PNG file over this is not a picture of the game's.
inline constexpr size_t kMaxPngFileBytes = size_t{64} << 20;

// Nothing, with a log line, when the file is missing, too large or not such a picture.
std::optional<Image> loadPng(const std::string& path, ImageLimits limits = {});
// False, with a log line, when the file cannot be written. A picture of at most 256 colours
// is written with a palette (it reads faster), any other with 8-bit R, G, B, A.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
