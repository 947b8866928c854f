#pragma once
// Turns the bytes of a picture file into pixels. Resources hands every picture it reads to
// the decoder it was given; the game's is the PNG decoder of engine/backend/png.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Image.h"

namespace engine {

// Where a picture is decoded to: its rows of R, G, B, A bytes from the top, `pitch` bytes
// apart (at least 4 x the width), such as a texture's own memory.
struct PixelRows {
    uint8_t* first = nullptr;
    size_t pitch = 0;
};

class ImageDecoder {
public:
    // Asked once the header shows the picture within the limits, before anything is
    // decoded; nothing gives the decoding up.
    using PixelRowsFor = std::function<std::optional<PixelRows>(int width, int height)>;

    virtual ~ImageDecoder() = default;
    // The picture, decoded once its header shows it within `limits`. Nothing, with a log
    // line naming `nameForLog`, when the bytes are not such a picture.
    std::optional<Image> decode(const std::vector<uint8_t>& bytes, const std::string& nameForLog,
                                ImageLimits limits = {}) const;
    // The picture decoded straight into the rows `rowsFor` gives, so that it is held once.
    // False, with a log line, when the bytes are not such a picture (the rows may then be
    // written in part) or `rowsFor` gives none.
    virtual bool decodeInto(const std::vector<uint8_t>& bytes, const std::string& nameForLog,
                            const PixelRowsFor& rowsFor, ImageLimits limits = {}) const = 0;
};

}  // namespace engine
