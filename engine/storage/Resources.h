#pragma once
// Resources by path, below one root folder: "Levels/7" is the picture Levels/7.png,
// "Localisation/English" the text Localisation/English.xml or .txt. A missing or
// unreadable resource yields nothing and one log line. Pictures are read through the
// decoder given at construction; without one, none can be read.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/Image.h"
#include "engine/storage/ImageDecoder.h"

namespace engine {

class Resources {
public:
    explicit Resources(std::string root, const ImageDecoder* pictures = nullptr);
    const std::string& root() const { return root_; }

    std::optional<Image> loadImage(const std::string& path) const;       // adds ".png"
    std::optional<std::string> loadText(const std::string& path) const;  // exact, else .xml, .txt
    std::optional<std::vector<uint8_t>> loadBytes(
        const std::string& path) const;  // exact, else .bytes
    bool exists(const std::string& path) const;

private:
    std::optional<std::vector<uint8_t>> read(const std::string& relative) const;
    bool safe(const std::string& path) const;
    std::string root_;
    const ImageDecoder* pictures_;
};

}  // namespace engine
