#include "tools/content/LevelDesign.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace tools {

namespace {

constexpr int kSize = LevelGrid::kSize;

bool filled(const LevelGrid& grid, int column, int row) {
    return !LevelDesign::fixedPlace(column, row) && grid.at(column, row) != Cell::Empty;
}

std::string percent(double share, int decimals = 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %%", decimals, share * 100);
    return text;
}

const char* nameOf(Cell cell) {
    switch (cell) {
        case Cell::Brick:
            return "brick";
        case Cell::Steel:
            return "steel";
        case Cell::Trees:
            return "trees";
        case Cell::Water:
            return "water";
        case Cell::Ice:
            return "ice";
        default:
            return "other cells";
    }
}

std::string listed(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text;
}

}  // namespace

bool LevelDesign::fixedPlace(int column, int row) {
    if (row >= 24)  // the spawn points' 2 x 2 places
        return column <= 1 || column == 12 || column == 13 || column >= 24;
    if (row <= 2 && column >= 11 && column <= 14) return true;  // the base in its walls
    return row <= 1 && (column == 8 || column == 9);            // the player's start
}

DesignFindings LevelDesign::checkLevel(const LevelGrid& grid) {
    DesignFindings found;
    int open = 0, empty = 0;
    std::vector<std::pair<Cell, int>> terrains = {
        {Cell::Brick, 0}, {Cell::Steel, 0}, {Cell::Trees, 0}, {Cell::Water, 0}, {Cell::Ice, 0}};
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            if (fixedPlace(column, row)) continue;
            ++open;
            const Cell cell = grid.at(column, row);
            if (cell == Cell::Empty) ++empty;
            for (auto& [terrain, count] : terrains)
                if (cell == terrain) ++count;
        }
    const double emptyShare = double(empty) / open;
    if (emptyShare > kMostlyEmpty)
        found.errors.push_back("the field is " + percent(emptyShare) + " empty, more than " +
                               percent(kMostlyEmpty));
    for (const auto& [terrain, count] : terrains) {
        const double share = double(count) / open;
        if (share > kOneTerrain)
            found.errors.push_back("the field is mostly " + std::string(nameOf(terrain)) + " (" +
                                   percent(share) + " of its cells)");
    }
    if (terrains.front().second == 0) found.errors.push_back("the field holds no brick");
    if (const int shield = shieldCells(grid); shield < kShieldCells)
        found.warnings.push_back("the base has " + std::to_string(shield) +
                                 " brick or steel cells around it, fewer than " +
                                 std::to_string(kShieldCells));
    return found;
}

DesignFindings LevelDesign::checkWorld(const std::vector<LevelGrid>& levels,
                                       const std::vector<std::string>& names) {
    DesignFindings found;
    std::vector<std::string> open, even;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (openLaneOntoBase(levels[i])) open.push_back(names[i]);
        if (symmetric(levels[i])) even.push_back(names[i]);
    }
    if (static_cast<int>(open.size()) > kOpenLanesPerWorld)
        found.warnings.push_back(std::to_string(open.size()) +
                                 " levels leave an open line from the middle spawn point onto "
                                 "the base, more than the " +
                                 std::to_string(kOpenLanesPerWorld) +
                                 " set pieces a world may have: " + listed(open));
    if (!levels.empty() && double(even.size()) > kSymmetricShare * double(levels.size()))
        found.warnings.push_back(std::to_string(even.size()) + " of " +
                                 std::to_string(levels.size()) +
                                 " levels are left-right symmetric");
    return found;
}

std::vector<std::string> LevelDesign::nearCopies(const std::vector<LevelGrid>& levels,
                                                 const std::vector<std::string>& names) {
    std::vector<LevelGrid> mirrors;
    for (const auto& level : levels)
        mirrors.push_back(mirrored(level));
    std::vector<std::string> found;
    for (size_t a = 0; a < levels.size(); ++a)
        for (size_t b = a + 1; b < levels.size(); ++b) {
            const double straight = apart(levels[a], levels[b]);
            const double turned = apart(levels[a], mirrors[b]);
            const double distance = std::min(straight, turned);
            if (distance >= kNearCopy) continue;
            found.push_back(names[a] + " and " + names[b] + " are near-copies" +
                            (turned < straight ? " (one the mirror image of the other)" : "") +
                            ": only " + percent(distance, 1) + " apart in which cells are filled");
        }
    return found;
}

double LevelDesign::apart(const LevelGrid& a, const LevelGrid& b) {
    int cells = 0, one = 0;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            if (fixedPlace(column, row)) continue;
            ++cells;
            one += filled(a, column, row) != filled(b, column, row);
        }
    return double(one) / cells;
}

LevelGrid LevelDesign::mirrored(const LevelGrid& grid) {
    LevelGrid turned;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            turned.set(kSize - 1 - column, row, grid.at(column, row));
    return turned;
}

bool LevelDesign::openLaneOntoBase(const LevelGrid& grid) {
    // A bullet from the middle spawn flies down between columns 12 and 13.
    for (int row = 3; row < 24; ++row)
        for (int column = 12; column <= 13; ++column) {
            const Cell cell = grid.at(column, row);
            if (cell == Cell::Brick || cell == Cell::Steel) return false;
        }
    return true;
}

bool LevelDesign::symmetric(const LevelGrid& grid) {
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize / 2; ++column) {
            const int other = kSize - 1 - column;
            if (fixedPlace(column, row) || fixedPlace(other, row)) continue;
            if (grid.at(column, row) != grid.at(other, row)) return false;
        }
    return true;
}

int LevelDesign::shieldCells(const LevelGrid& grid) {
    int walls = 0;
    for (int row = 0; row <= 4; ++row)
        for (int column = 9; column <= 16; ++column) {
            if (fixedPlace(column, row)) continue;
            const Cell cell = grid.at(column, row);
            walls += cell == Cell::Brick || cell == Cell::Steel;
        }
    return walls;
}

}  // namespace tools
