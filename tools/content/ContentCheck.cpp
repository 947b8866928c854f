#include "tools/content/ContentCheck.h"

#include <filesystem>

#include "game/world/LevelChecker.h"
#include "game/world/LevelSource.h"
#include "tools/content/LevelNumbering.h"
#include "tools/content/LevelPicture.h"
#include "tools/content/Lineups.h"

namespace tools {

namespace {

std::string levelPath(const std::string& assetDir, int picture) {
    return assetDir + "/Levels/" + std::to_string(picture) + ".png";
}

void checkLetters(const std::string& assetDir, int base, std::vector<std::string>& problems) {
    for (int picture : LevelNumbering::letterPictures(base)) {
        std::string path = levelPath(assetDir, picture);
        auto raster = std::filesystem::exists(path) ? Raster::loadPng(path) : std::nullopt;
        std::string why;
        if (!raster || !LevelPicture::fromPicture(*raster, &why))
            problems.push_back(path + ": missing or broken letter picture " + why);
    }
}

}  // namespace

std::vector<std::string> ContentCheck::checkLevelPicture(const std::string& path) {
    if (!std::filesystem::exists(path)) return {path + ": missing"};
    auto raster = Raster::loadPng(path);
    if (!raster) return {path + ": cannot be read"};
    std::string why;
    auto grid = LevelPicture::fromPicture(*raster, &why);
    if (!grid) return {path + ": " + why};
    std::vector<std::string> problems;
    for (const auto& problem : game::LevelChecker::check(*grid))
        problems.push_back(path + ": " + problem);
    return problems;
}

std::vector<std::string> ContentCheck::checkLevelFile(const std::string& path) {
    if (path.size() < 4 || path.compare(path.size() - 4, 4, ".txt") != 0)
        return checkLevelPicture(path);
    engine::SourceError error;
    auto level = game::LevelSource::load(path, error);
    if (!level) return {error.text()};
    std::vector<std::string> problems;
    for (const auto& problem : game::LevelChecker::check(level->grid))
        problems.push_back(path + ": " + problem);
    return problems;
}

std::vector<std::string> ContentCheck::run(const std::string& assetDir) {
    std::vector<std::string> problems;
    for (int world = 1; world <= LevelNumbering::kWorlds; ++world) {
        for (int level = 1; level <= LevelNumbering::kLevelsPerWorld; ++level) {
            auto found =
                checkLevelPicture(levelPath(assetDir, LevelNumbering::pictureOf(world, level)));
            problems.insert(problems.end(), found.begin(), found.end());
        }
    }
    checkLetters(assetDir, LevelNumbering::kGameOverPicture, problems);
    checkLetters(assetDir, LevelNumbering::kHighScorePicture, problems);
    std::string why;
    std::string lineups = assetDir + "/Data/lineups.txt";
    if (!Lineups::load(lineups, why)) problems.push_back(lineups + ": " + why);
    return problems;
}

}  // namespace tools
