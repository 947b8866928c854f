#pragma once
// Finds the font files texts are drawn with, at run time: first in the folder named by the
// environment variable BRICKFIRE_FONT_DIR, then in the usual font folders of the system.
// Where fonts can be had on demand (the browser build downloads a large one only for a text
// that needs it), a fetcher brings a font that no folder holds.

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class FontFinder {
public:
    // Brings a font by its file name; the path it was put at, or nothing.
    using Fetcher = std::function<std::optional<std::string>(const std::string& fileName)>;

    // Folders searched in order, each with its subfolders.
    explicit FontFinder(std::vector<std::string> folders, Fetcher fetcher = {})
        : folders_(std::move(folders)), fetcher_(std::move(fetcher)) {}
    // BRICKFIRE_FONT_DIR, the user's font folders, then the system's; in the browser, the
    // page's "fonts/" folder on demand.
    static FontFinder standard();

    // The path of a font file by its file name ("DejaVuSans.ttf"), or nothing.
    std::optional<std::string> find(const std::string& fileName) const;
    bool canFetch() const { return static_cast<bool>(fetcher_); }
    // find(), then the fetcher; slow (a download), so only for a font that is needed now.
    std::optional<std::string> fetch(const std::string& fileName) const;

private:
    std::vector<std::string> folders_;
    Fetcher fetcher_;
};

}  // namespace engine
