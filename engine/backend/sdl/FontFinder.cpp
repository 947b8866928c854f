/*
 * Builds the list of font folders and searches it in order, so the first folder that holds the
 * file wins. A search tries the name directly in a folder before walking its subfolders, and fetch
 * turns to the fetcher only when no folder has the font.
 */
#include "engine/backend/sdl/FontFinder.h"

#include <cstdlib>
#include <filesystem>

#ifdef __EMSCRIPTEN__
#include "engine/backend/web/Browser.h"
#endif

namespace engine {

namespace fs = std::filesystem;

FontFinder FontFinder::standard() {
    std::vector<std::string> folders;
    // An empty variable counts as unset.
    if (const char* own = std::getenv("BRICKFIRE_FONT_DIR"); own && *own) folders.emplace_back(own);
    if (const char* home = std::getenv("HOME"); home && *home) {
        folders.push_back(std::string(home) + "/.local/share/fonts");
        folders.push_back(std::string(home) + "/.fonts");
    }
    // Debian's own places first: they hold the fonts the game asks for.
    folders.emplace_back("/usr/share/fonts/truetype/dejavu");
    folders.emplace_back("/usr/share/fonts/truetype/wqy");
    folders.emplace_back("/usr/local/share/fonts");
    // This also covers the two Debian folders above; listing those first finds their fonts without
    // walking the whole tree.
    folders.emplace_back("/usr/share/fonts");
#ifdef __EMSCRIPTEN__
    // The page ships the fonts every language needs; the others wait beside it.
    return FontFinder(std::move(folders), [](const std::string& fileName) {
        std::string path = "/fonts/" + fileName;
        return browser::Download("fonts/" + fileName, path) ? std::optional(path) : std::nullopt;
    });
#else
    return FontFinder(std::move(folders));
#endif
}

std::optional<std::string> FontFinder::fetch(const std::string& fileName) const {
    if (std::optional<std::string> here = find(fileName)) return here;
    return fetcher_ ? fetcher_(fileName) : std::nullopt;
}

std::optional<std::string> FontFinder::find(const std::string& fileName) const {
    std::error_code ec;
    for (const std::string& folder : folders_) {
        fs::path direct = fs::path(folder) / fileName;
        if (fs::is_regular_file(direct, ec)) return direct.string();
        fs::recursive_directory_iterator it(folder, fs::directory_options::skip_permission_denied,
                                            ec);
        // A folder that doesn't exist or can't be opened is passed over.
        if (ec) continue;
        for (fs::recursive_directory_iterator end; it != end; it.increment(ec)) {
            // An error in mid-walk ends this folder only; the search goes on with the next.
            if (ec) break;
            if (it->path().filename() == fileName && it->is_regular_file(ec))
                return it->path().string();
        }
    }
    return std::nullopt;
}

}  // namespace engine
