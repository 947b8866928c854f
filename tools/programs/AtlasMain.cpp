// brickfire_atlas NAME OUT_DIR MAX_SIZE SOURCE...
// Reads the sprite sources in order and writes OUT_DIR/NAME.png and OUT_DIR/NAME.atlas.
// A source given as use:FILE lends its colours and sprites to the drawings of the others
// but is not packed itself.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "tools/content/AtlasPacker.h"
#include "tools/content/SpriteSource.h"

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr, "usage: brickfire_atlas NAME OUT_DIR MAX_SIZE SOURCE...\n");
        return 2;
    }
    const std::string name = argv[1];
    const std::filesystem::path outDir = argv[2];
    tools::AtlasPacker::Options options;
    options.maxSize = std::atoi(argv[3]);
    tools::SpriteSource sources;
    std::vector<bool> packs;
    for (int i = 4; i < argc; ++i) {
        std::string path = argv[i];
        const bool borrowed = path.rfind("use:", 0) == 0;
        if (borrowed) path.erase(0, 4);
        engine::SourceError error;
        if (!sources.load(path, error)) {
            std::fprintf(stderr, "%s\n", error.text().c_str());
            return 1;
        }
        packs.resize(sources.sprites().size(), !borrowed);
    }
    // Sprites whose names start with '_' are drawing parts, not packed either.
    std::vector<tools::SpriteArt> packed;
    for (size_t i = 0; i < sources.sprites().size(); ++i) {
        const auto& art = sources.sprites()[i];
        if (packs[i] && art.name[0] != '_') packed.push_back(art);
    }
    std::string problem;
    auto atlas = tools::AtlasPacker::pack(packed, name + ".png", options, problem);
    if (!atlas) {
        std::fprintf(stderr, "atlas %s: %s\n", name.c_str(), problem.c_str());
        return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(outDir, ec);
    if (!atlas->texture.savePng((outDir / (name + ".png")).string())) return 1;
    std::ofstream manifest(outDir / (name + ".atlas"));
    manifest << atlas->manifest;
    return manifest ? 0 : 1;
}
