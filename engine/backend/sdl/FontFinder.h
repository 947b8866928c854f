#pragma once
// Finds the font files texts are drawn with, at run time: first in the folder named by the
// environment variable BRICKFIRE_FONT_DIR, then in the usual font folders of the system.

#include <optional>
#include <string>
#include <vector>

namespace engine {

class FontFinder {
public:
    // Folders searched in order, each with its subfolders.
    explicit FontFinder(std::vector<std::string> folders) : folders_(std::move(folders)) {}
    // BRICKFIRE_FONT_DIR, the user's font folders, then the system's.
    static FontFinder standard();

    // The path of a font file by its file name ("DejaVuSans.ttf"), or nothing.
    std::optional<std::string> find(const std::string& fileName) const;

private:
    std::vector<std::string> folders_;
};

}  // namespace engine
