/*
 * Turns a resource name into a file below the root. Each loader first checks the name with safe(),
 * then tries one or more extensions through read(), which does the bounded reading and leaves
 * logging to its caller. Both picture loaders share readPicture() and differ only in where the
 * decoder puts the pixels. The decoder is borrowed, not owned, so it must outlive this object.
 */
#include "engine/storage/Resources.h"

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/FileReader.h"

namespace engine {

Resources::Resources(std::string root, const ImageDecoder* pictures)
    : root_(std::move(root)), pictures_(pictures) {
}

bool Resources::safe(const std::string& path) const {
    // Resource names are relative and stay inside the root.
    if (path.empty() || path.front() == '/') return false;
    // Compared part by part, so "a/../b" is refused while "a..b" is allowed. The leading slash is
    // refused above because joining an absolute path to the root would drop the root.
    for (const auto& part : std::filesystem::path(path))
        if (part == "..") return false;
    return true;
}

bool Resources::rootIsFolder() const {
    std::error_code ec;
    // With the error code given, a root that cannot be examined counts as no folder instead of
    // throwing.
    return std::filesystem::is_directory(root_, ec);
}

std::optional<std::vector<uint8_t>> Resources::read(const std::string& relative,
                                                    std::string* problem) const {
    FileContents file =
        ReadRegularFile((std::filesystem::path(root_) / relative).string(), kMaxFileBytes);
    if (file.status != FileStatus::Read) {
        if (problem) *problem = file.status == FileStatus::Missing ? "is missing" : file.problem;
        return std::nullopt;
    }
    return std::vector<uint8_t>(file.bytes.begin(), file.bytes.end());
}

bool Resources::exists(const std::string& path) const {
    // Tests the exact name and adds no extension: a picture loaded as "Levels/7" is found here
    // only as "Levels/7.png".
    return safe(path) && std::filesystem::exists(std::filesystem::path(root_) / path);
}

std::optional<std::vector<uint8_t>> Resources::readPicture(const std::string& path) const {
    if (!safe(path)) {
        log::error("resource name \"", path, "\" is not allowed");
        return std::nullopt;
    }
    std::string problem;
    auto bytes = read(path + ".png", &problem);
    if (!bytes) {
        log::error("picture \"", path, "\" ", problem);
        return std::nullopt;
    }
    // The loaders use pictures_ without a check of their own, relying on this one to return
    // nothing when it is null.
    if (!pictures_) {
        log::error("picture \"", path, "\" cannot be read: no picture decoder was given");
        return std::nullopt;
    }
    return bytes;
}

std::optional<Image> Resources::loadImage(const std::string& path, ImageLimits limits) const {
    std::optional<std::vector<uint8_t>> bytes = readPicture(path);
    if (!bytes) return std::nullopt;
    return pictures_->decode(*bytes, path, limits);
}

bool Resources::loadImageInto(const std::string& path, const ImageDecoder::PixelRowsFor& rowsFor,
                              ImageLimits limits) const {
    std::optional<std::vector<uint8_t>> bytes = readPicture(path);
    return bytes && pictures_->decodeInto(*bytes, path, rowsFor, limits);
}

std::optional<std::string> Resources::loadText(const std::string& path) const {
    if (!safe(path)) {
        log::error("resource name \"", path, "\" is not allowed");
        return std::nullopt;
    }
    // The first readable candidate wins, so a file with the exact name hides the same name with
    // ".xml". A failed attempt is not logged, as a later one may succeed.
    for (const char* ext : {"", ".xml", ".txt"}) {
        if (auto bytes = read(path + ext)) return std::string(bytes->begin(), bytes->end());
    }
    log::error("text \"", path, "\" is missing");
    return std::nullopt;
}

std::optional<std::vector<uint8_t>> Resources::loadBytes(const std::string& path) const {
    if (!safe(path)) {
        log::error("resource name \"", path, "\" is not allowed");
        return std::nullopt;
    }
    for (const char* ext : {"", ".bytes"}) {
        if (auto bytes = read(path + ext)) return bytes;
    }
    log::error("resource \"", path, "\" is missing");
    return std::nullopt;
}

}  // namespace engine
