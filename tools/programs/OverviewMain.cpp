// brickfire_overview ASSET_DIR
// Writes ASSET_DIR/Overview/world<N>.png (each world's levels with the real tile art) and
// ASSET_DIR/Overview/atlas_<name>.png (each atlas's pages over a checker background).

#include <cstdio>
#include <filesystem>
#include <string>

#include "tools/content/LevelNumbering.h"
#include "tools/content/LevelPicture.h"
#include "tools/content/Overview.h"

namespace fs = std::filesystem;

// Loads the sprite art first, as the world sheets are drawn from it, then reads each level's
// picture back into a grid and draws one sheet per world, and last previews the two atlases.
// Missing art or atlas pages end the run at once, while a failed save only turns the exit status
// to 1.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: brickfire_overview ASSET_DIR\n");
        return 2;
    }
    const std::string assets = argv[1], atlases = assets + "/Atlases", out = assets + "/Overview";
    std::error_code ec;
    fs::create_directories(out, ec);
    auto art = tools::AtlasSheets::load(atlases, "sprites", 2);
    if (!art) return 1;
    bool ok = true;
    for (int world = 1; world <= tools::LevelNumbering::kWorlds; ++world) {
        std::vector<game::LevelGrid> levels;
        for (int level = 1; level <= tools::LevelNumbering::kLevelsPerWorld; ++level) {
            std::string path = assets + "/Levels/" +
                               std::to_string(tools::LevelNumbering::pictureOf(world, level)) +
                               ".png";
            auto picture = tools::Raster::loadPng(path);
            auto grid = picture ? tools::LevelPicture::fromPicture(*picture) : std::nullopt;
            // A picture that cannot be read or converted gives a default grid, so the list keeps
            // one entry per level and the later ones keep their places.
            levels.push_back(grid.value_or(game::LevelGrid{}));
        }
        // The save stands to the left of &&, so it runs even after an earlier failure.
        ok = tools::Overview::world(levels, *art)
                 .savePng(out + "/world" + std::to_string(world) + ".png") &&
             ok;
    }
    for (const char* name : {"sprites", "screens"}) {
        auto texture = tools::AtlasSheets::pages(atlases, name);
        if (!texture) return 1;
        int scale = texture->width() > 2048 ? 1 : 2;
        ok = tools::Overview::atlasPreview(*texture, scale)
                 .savePng(out + "/atlas_" + std::string(name) + ".png") &&
             ok;
    }
    return ok ? 0 : 1;
}
