/*
 * Runs the content checks and gathers their findings as lines of text. run() reads the level
 * pictures world by world, puts each readable grid through checkGrid(), then hands the grids on to
 * the rules for a whole world and, at the end, to the search for near-copies across worlds. Letter
 * pictures and line-ups follow. A failed check adds a line and the run goes on, so one pass
 * reports as much as it can.
 */
#include "tools/content/ContentCheck.h"

#include <filesystem>
#include <optional>

#include "game/world/LevelChecker.h"
#include "game/world/LevelSource.h"
#include "tools/content/LevelDesign.h"
#include "tools/content/LevelNumbering.h"
#include "tools/content/LevelPicture.h"
#include "tools/content/Lineups.h"

namespace tools {

namespace {

std::string levelPath(const std::string& assetDir, int picture) {
    return assetDir + "/Levels/" + std::to_string(picture) + ".png";
}

// The pictures come from LevelNumbering for the given base. A missing file and one that cannot be
// decoded read the same here; `why` adds detail only once a raster exists and fromPicture() turns
// it down.
void checkLetters(const std::string& assetDir, int base, std::vector<std::string>& problems) {
    for (int picture : LevelNumbering::letterPictures(base)) {
        std::string path = levelPath(assetDir, picture);
        auto raster = std::filesystem::exists(path) ? Raster::loadPng(path) : std::nullopt;
        std::string why;
        // The test for a raster must come first, since the second half dereferences it.
        if (!raster || !LevelPicture::fromPicture(*raster, &why))
            problems.push_back(path + ": missing or broken letter picture " + why);
    }
}

// An empty result comes with `problem` set to the bare reason; callers put the path in front.
std::optional<game::LevelGrid> readPicture(const std::string& path, std::string& problem) {
    if (!std::filesystem::exists(path)) {
        problem = "missing";
        return std::nullopt;
    }
    auto raster = Raster::loadPng(path);
    if (!raster) {
        problem = "cannot be read";
        return std::nullopt;
    }
    return LevelPicture::fromPicture(*raster, &problem);
}

// The checker's problems and the design rules' errors; the design warnings to `warnings`.
std::vector<std::string> checkGrid(const game::LevelGrid& grid, const std::string& name,
                                   std::vector<std::string>* warnings) {
    std::vector<std::string> problems;
    for (const auto& problem : game::LevelChecker::check(grid))
        problems.push_back(name + ": " + problem);
    // The design rules run even when the checker found problems, so both kinds show up together.
    const DesignFindings design = LevelDesign::checkLevel(grid);
    for (const auto& error : design.errors)
        problems.push_back(name + ": " + error);
    if (warnings)
        for (const auto& warning : design.warnings)
            warnings->push_back(name + ": " + warning);
    return problems;
}

// `to` and `from` must be different vectors: appending to the one being walked would invalidate
// the loop.
void addAll(std::vector<std::string>& to, const std::vector<std::string>& from,
            const std::string& prefix = "") {
    for (const auto& line : from)
        to.push_back(prefix + line);
}

}  // namespace

std::vector<std::string> ContentCheck::checkLevelPicture(const std::string& path,
                                                         std::vector<std::string>* warnings) {
    std::string why;
    auto grid = readPicture(path, why);
    if (!grid) return {path + ": " + why};
    return checkGrid(*grid, path, warnings);
}

std::vector<std::string> ContentCheck::checkLevelFile(const std::string& path,
                                                      std::vector<std::string>* warnings) {
    // The length test keeps size() - 4 from wrapping around on a short path, which would make
    // compare() throw. The match is case-sensitive, so "a.TXT" is treated as a picture.
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".txt") != 0)
        return checkLevelPicture(path, warnings);
    engine::SourceError error;
    auto level = game::LevelSource::load(path, error);
    // The loader's text is returned as it stands, with no path put in front.
    if (!level) return {error.text()};
    return checkGrid(level->grid, path, warnings);
}

std::vector<std::string> ContentCheck::run(const std::string& assetDir,
                                           std::vector<std::string>* warnings) {
    std::vector<std::string> problems;
    std::vector<game::LevelGrid> everyLevel;
    std::vector<std::string> everyName;
    for (int world = 1; world <= LevelNumbering::kWorlds; ++world) {
        std::vector<game::LevelGrid> levels;
        std::vector<std::string> names;
        for (int level = 1; level <= LevelNumbering::kLevelsPerWorld; ++level) {
            const std::string path = levelPath(assetDir, LevelNumbering::pictureOf(world, level));
            std::string why;
            // The grid itself is needed further down, so this reads it here instead of calling
            // checkLevelPicture().
            auto grid = readPicture(path, why);
            if (!grid) {
                problems.push_back(path + ": " + why);
                // Skipping both lists keeps levels and names in step. The world's rules then judge
                // only the levels that could be read.
                continue;
            }
            addAll(problems, checkGrid(*grid, path, warnings));
            levels.push_back(*grid);
            // The name uses the loop's numbers, not the list position: if level 2 is unreadable,
            // level 3 is still called level 3.
            names.push_back("world " + std::to_string(world) + " level " + std::to_string(level));
        }
        const DesignFindings design = LevelDesign::checkWorld(levels, names);
        addAll(problems, design.errors, "world " + std::to_string(world) + ": ");
        if (warnings) addAll(*warnings, design.warnings, "world " + std::to_string(world) + ": ");
        everyLevel.insert(everyLevel.end(), levels.begin(), levels.end());
        everyName.insert(everyName.end(), names.begin(), names.end());
    }
    // This compares every two levels, 15,225 pairs for 175 levels, and is left out when nobody
    // asked for warnings.
    if (warnings) addAll(*warnings, LevelDesign::nearCopies(everyLevel, everyName));
    checkLetters(assetDir, LevelNumbering::kGameOverPicture, problems);
    checkLetters(assetDir, LevelNumbering::kHighScorePicture, problems);
    std::string why;
    std::string lineups = assetDir + "/Data/lineups.txt";
    if (!Lineups::load(lineups, why)) problems.push_back(lineups + ": " + why);
    return problems;
}

}  // namespace tools
