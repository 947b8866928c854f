// brickfire_levelc SOURCE_DIR OUT_DIR
// Compiles the level sources SOURCE_DIR/world<w>/level<ll>.txt and the letter pictures
// SOURCE_DIR/letters/{game_over,high_score}.txt into OUT_DIR/<n>.png. Any bad source fails
// the whole run with a line per problem.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "game/world/LevelSource.h"
#include "tools/content/LevelNumbering.h"
#include "tools/content/LevelPicture.h"

namespace fs = std::filesystem;

namespace {

bool compile(const fs::path& source, const std::vector<int>& pictures, const fs::path& outDir) {
    engine::SourceError error;
    auto level = game::LevelSource::load(source.string(), error);
    if (!level) {
        std::fprintf(stderr, "%s\n", error.text().c_str());
        return false;
    }
    // A shipped level's enemies are those of the line-ups file, at the pace of its number.
    if (level->lineup || level->pace) {
        std::fprintf(stderr,
                     "%s: a shipped level takes its line-up and pace from "
                     "data/lineups.txt and its number, not from its source\n",
                     source.string().c_str());
        return false;
    }
    tools::Raster picture = tools::LevelPicture::toPicture(level->grid);
    for (int n : pictures) {
        fs::path out = outDir / (std::to_string(n) + ".png");
        if (!picture.savePng(out.string())) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: brickfire_levelc SOURCE_DIR OUT_DIR\n");
        return 2;
    }
    fs::path sources = argv[1], outDir = argv[2];
    std::error_code ec;
    fs::create_directories(outDir, ec);
    bool ok = true;
    for (int world = 1; world <= tools::LevelNumbering::kWorlds; ++world) {
        for (int level = 1; level <= tools::LevelNumbering::kLevelsPerWorld; ++level) {
            ok = compile(sources / tools::LevelNumbering::sourcePath(world, level),
                         {tools::LevelNumbering::pictureOf(world, level)}, outDir) &&
                 ok;
        }
    }
    ok = compile(sources / "letters/game_over.txt", tools::LevelNumbering::letterPictures(999),
                 outDir) &&
         ok;
    ok = compile(sources / "letters/high_score.txt", tools::LevelNumbering::letterPictures(1000),
                 outDir) &&
         ok;
    return ok ? 0 : 1;
}
