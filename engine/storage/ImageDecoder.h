#pragma once
// Turns the bytes of a picture file into pixels. Resources hands every picture it reads to
// the decoder it was given; the game's is the PNG decoder of engine/backend/png.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Image.h"

namespace engine {

class ImageDecoder {
public:
    virtual ~ImageDecoder() = default;
    // The picture, decoded once its header shows it within `limits`. Nothing, with a log
    // line naming `nameForLog`, when the bytes are not such a picture.
    virtual std::optional<Image> decode(const std::vector<uint8_t>& bytes,
                                        const std::string& nameForLog,
                                        ImageLimits limits = {}) const = 0;
};

}  // namespace engine
