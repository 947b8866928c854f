#pragma once
// PNG files, read into an Image and written from one: the only place that knows how a
// picture file is encoded. Only what reads or writes picture files links this (and the
// image library under it); the rest of the engine sees pictures through ImageDecoder.

#include <optional>
#include <string>

#include "engine/storage/ImageDecoder.h"

namespace engine {

class PngDecoder final : public ImageDecoder {
public:
    std::optional<Image> decode(const std::vector<uint8_t>& bytes,
                                const std::string& nameForLog) const override;
};

// Nothing, with a log line, when the file is missing or is not a picture.
std::optional<Image> loadPng(const std::string& path);
// False, with a log line, when the file cannot be written.
bool savePng(const Image& image, const std::string& path);

}  // namespace engine
