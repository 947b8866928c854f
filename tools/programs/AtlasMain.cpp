// brickfire_atlas NAME OUT_DIR MAX_SIZE [--own-page-from PIXELS] SOURCE...
// Reads the sprite sources in order and writes OUT_DIR/NAME.png and OUT_DIR/NAME.atlas.
// With --own-page-from, every sprite of at least PIXELS texture pixels is written to a
// page of its own, OUT_DIR/NAME_<sprite>.png, and pages of earlier builds that the atlas no
// longer has are removed. A source given as use:FILE lends its colours and sprites to the
// drawings of the others but is not packed itself.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "tools/content/AtlasPacker.h"
#include "tools/content/SpriteSource.h"

namespace fs = std::filesystem;

namespace {

// Pages named NAME.png or NAME_<sprite>.png that this atlas no longer writes.
void removeOldPages(const fs::path& outDir, const std::string& name,
                    const std::set<std::string>& pages) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(outDir, ec)) {
        const std::string file = entry.path().filename().string();
        const bool ours = file == name + ".png" ||
                          (file.rfind(name + "_", 0) == 0 && entry.path().extension() == ".png");
        if (ours && pages.count(file) == 0) fs::remove(entry.path(), ec);
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: brickfire_atlas NAME OUT_DIR MAX_SIZE [--own-page-from PIXELS] "
                     "SOURCE...\n");
        return 2;
    }
    const std::string name = argv[1];
    const fs::path outDir = argv[2];
    tools::AtlasPacker::Options options;
    options.maxSize = std::atoi(argv[3]);
    int first = 4;
    if (std::string(argv[first]) == "--own-page-from" && first + 1 < argc) {
        options.ownPageFrom = std::atoll(argv[first + 1]);
        first += 2;
    }
    tools::SpriteSource sources;
    std::vector<bool> packs;
    for (int i = first; i < argc; ++i) {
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
    fs::create_directories(outDir, ec);
    std::set<std::string> written;
    for (const tools::AtlasPage& page : atlas->pages) {
        if (!page.texture.savePng((outDir / page.file).string())) return 1;
        written.insert(page.file);
    }
    removeOldPages(outDir, name, written);
    std::ofstream manifest(outDir / (name + ".atlas"));
    manifest << atlas->manifest;
    return manifest ? 0 : 1;
}
