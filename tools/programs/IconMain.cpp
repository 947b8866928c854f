// brickfire_icon ASSET_DIR OUT_DIR
// Writes the web page's icons, OUT_DIR/icon-32.png and OUT_DIR/icon-192.png, from the built
// sprite atlas.

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/content/PageIcon.h"

// Loads the sprite sheets once and draws the icon afresh for each of the two sizes. Without the
// sheets it stops at once; a size that comes out empty or cannot be written is reported and turns
// the exit status to 1, but the other size is still tried.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfire_icon ASSET_DIR OUT_DIR\n");
        return 2;
    }
    auto art = tools::AtlasSheets::load(std::string(argv[1]) + "/Atlases", "sprites", 2);
    if (!art) return 1;
    std::error_code ec;
    std::filesystem::create_directories(argv[2], ec);
    bool ok = true;
    for (int size : {32, 192}) {
        tools::Raster icon = tools::PageIcon::draw(*art, size);
        std::string path = std::string(argv[2]) + "/icon-" + std::to_string(size) + ".png";
        if (icon.empty() || !icon.savePng(path)) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            ok = false;
        }
    }
    return ok ? 0 : 1;
}
