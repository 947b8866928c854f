#pragma once
// Resources by path, below one root folder: "Levels/7" is the picture Levels/7.png,
// "Localisation/English" the text Localisation/English.xml or .txt. A missing or
// unreadable resource yields nothing and one log line. Only regular files of at most
// kMaxFileBytes are read. Pictures are decoded by the decoder given at construction;
// without one, none can be read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Image.h"
#include "engine/storage/ImageDecoder.h"

namespace engine {

class Resources {
public:
    static constexpr size_t kMaxFileBytes = size_t{64} << 20;

    explicit Resources(std::string root, const ImageDecoder* pictures = nullptr);
    const std::string& root() const { return root_; }
    // The root is a folder (it may still lack some resources).
    bool rootIsFolder() const;

    // Adds ".png"; a picture past `limits` is refused from its header, before decoding.
    std::optional<Image> loadImage(const std::string& path, ImageLimits limits = {}) const;
    // The same picture decoded straight into the rows `rowsFor` gives (a texture's own
    // memory), so that its pixels are held once; false, with a log line, when it cannot be.
    bool loadImageInto(const std::string& path, const ImageDecoder::PixelRowsFor& rowsFor,
                       ImageLimits limits = {}) const;
    std::optional<std::string> loadText(const std::string& path) const;  // exact, else .xml, .txt
    std::optional<std::vector<uint8_t>> loadBytes(
        const std::string& path) const;  // exact, else .bytes
    bool exists(const std::string& path) const;

private:
    std::optional<std::vector<uint8_t>> read(const std::string& relative,
                                             std::string* problem = nullptr) const;
    bool safe(const std::string& path) const;
    // The bytes of a picture file, and the decoder for them; nothing, with a log line.
    std::optional<std::vector<uint8_t>> readPicture(const std::string& path) const;
    std::string root_;
    const ImageDecoder* pictures_;
};

}  // namespace engine
