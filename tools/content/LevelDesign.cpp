/*
 * Measures level grids against the design limits and words the findings. checkLevel() looks at one
 * field, checkWorld() at the levels of a world together, and nearCopies() at pairs from any list.
 * They share fixedPlace(), which takes the cells that levels have in common out of the counts, so
 * that shares refer to the part a designer can shape. The functions keep no state and only read
 * the grids they are given.
 */
#include "tools/content/LevelDesign.h"

#include <cmath>
#include <cstdio>
#include <utility>

namespace tools {

namespace {

constexpr int kSize = game::LevelGrid::kSize;

// Anything but empty ground counts as filled, trees, water and ice included. Fixed places count as
// unfilled whatever they hold.
bool filled(const game::LevelGrid& grid, int column, int row) {
    return !LevelDesign::fixedPlace(column, row) && grid.at(column, row) != game::LevelCell::Empty;
}

// Takes a share, not a percentage: 0.123 with one decimal gives "12.3 %".
std::string percent(double share, int decimals = 0) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f %%", decimals, share * 100);
    return text;
}

const char* nameOf(game::LevelCell cell) {
    switch (cell) {
        case game::LevelCell::Brick:
            return "brick";
        case game::LevelCell::Steel:
            return "steel";
        case game::LevelCell::Trees:
            return "trees";
        case game::LevelCell::Water:
            return "water";
        case game::LevelCell::Ice:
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

// Rows from 24 up are settled by the first return, so the later tests concern only the lower rows.
// On a 26 x 26 grid this marks 12 spawn cells, 12 for the base with its walls and 4 for the
// player's start, 28 in all, which leaves 648 cells to design.
bool LevelDesign::fixedPlace(int column, int row) {
    if (row >= 24)  // the spawn points' 2 x 2 places
        return column <= 1 || column == 12 || column == 13 || column >= 24;
    if (row <= 2 && column >= 11 && column <= 14) return true;  // the base in its walls
    return row <= 1 && (column == 8 || column == 9);            // the player's start
}

DesignFindings LevelDesign::checkLevel(const game::LevelGrid& grid) {
    DesignFindings found;
    int open = 0, empty = 0;
    std::vector<std::pair<game::LevelCell, int>> terrains = {{game::LevelCell::Brick, 0},
                                                             {game::LevelCell::Steel, 0},
                                                             {game::LevelCell::Trees, 0},
                                                             {game::LevelCell::Water, 0},
                                                             {game::LevelCell::Ice, 0}};
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            if (fixedPlace(column, row)) continue;
            // `open` is the divisor for all shares below. A cell that is neither empty nor one of
            // the five terrains still counts here, so the shares need not add up to 1.
            ++open;
            const game::LevelCell cell = grid.at(column, row);
            if (cell == game::LevelCell::Empty) ++empty;
            for (auto& [terrain, count] : terrains)
                if (cell == terrain) ++count;
        }
    const double emptyShare = double(empty) / open;
    // The limit itself is allowed. Of 648 cells, 550 empty ones (0.849) pass and 551 (0.8503) are
    // an error.
    if (emptyShare > kMostlyEmpty)
        found.errors.push_back("the field is " + percent(emptyShare) + " empty, more than " +
                               percent(kMostlyEmpty));
    for (const auto& [terrain, count] : terrains) {
        const double share = double(count) / open;
        // At most one terrain can exceed half the field, so this adds no more than one error. Of
        // 648 cells, 324 pass and 325 do not.
        if (share > kOneTerrain)
            found.errors.push_back("the field is mostly " + std::string(nameOf(terrain)) + " (" +
                                   percent(share) + " of its cells)");
    }
    // Relies on brick being the first entry of `terrains`; keep it there if the list changes.
    if (terrains.front().second == 0) found.errors.push_back("the field holds no brick");
    if (const int shield = shieldCells(grid); shield < kShieldCells)
        found.warnings.push_back("the base has " + std::to_string(shield) +
                                 " brick or steel cells around it, fewer than " +
                                 std::to_string(kShieldCells));
    return found;
}

// `names` must be at least as long as `levels`, as both are read with the same index. Pairs of
// similar levels are not looked for here; nearCopies() does that.
DesignFindings LevelDesign::checkWorld(const std::vector<game::LevelGrid>& levels,
                                       const std::vector<std::string>& names) {
    DesignFindings found;
    std::vector<std::string> open, even;
    for (size_t i = 0; i < levels.size(); ++i) {
        if (openLaneOntoBase(levels[i])) open.push_back(names[i]);
        if (symmetric(levels[i])) even.push_back(names[i]);
    }
    // Two such levels pass; the third brings the warning, which then lists them all.
    if (static_cast<int>(open.size()) > kOpenLanesPerWorld)
        found.warnings.push_back(std::to_string(open.size()) +
                                 " levels leave an open line from the middle spawn point onto "
                                 "the base, more than the " +
                                 std::to_string(kOpenLanesPerWorld) +
                                 " set pieces a world may have: " + listed(open));
    // The share is taken of the levels handed in, not of a fixed number. With 35 levels the limit
    // is 23.3, so 23 symmetric ones pass and 24 are reported.
    if (!levels.empty() && double(even.size()) > kSymmetricShare * double(levels.size()))
        found.warnings.push_back(std::to_string(even.size()) + " of " +
                                 std::to_string(levels.size()) +
                                 " levels are left-right symmetric");
    return found;
}

std::vector<std::string> LevelDesign::nearCopies(const std::vector<game::LevelGrid>& levels,
                                                 const std::vector<std::string>& names) {
    // The mirror images are made once per level, since the loops below need each of them for many
    // pairs.
    std::vector<game::LevelGrid> mirrors;
    for (const auto& level : levels)
        mirrors.push_back(mirrored(level));
    std::vector<std::string> found;
    // Starting b after a visits each pair once and never compares a level with itself.
    for (size_t a = 0; a < levels.size(); ++a)
        for (size_t b = a + 1; b < levels.size(); ++b) {
            const double straight = apart(levels[a], levels[b]);
            // The player's start has no fixed counterpart on the other side. On a 26-wide grid,
            // columns 8 and 9 of the mirrored level land on 17 and 16, where they are compared,
            // while its 16 and 17 land on the start and are skipped.
            const double turned = apart(levels[a], mirrors[b]);
            const double distance = std::min(straight, turned);
            // A lower distance means more alike. Of 648 cells, 97 differing ones (0.1497) are
            // reported and 98 (0.1512) are not.
            if (distance >= kNearCopy) continue;
            found.push_back(names[a] + " and " + names[b] + " are near-copies" +
                            (turned < straight ? " (one the mirror image of the other)" : "") +
                            ": only " + percent(distance, 1) + " apart in which cells are filled");
        }
    return found;
}

double LevelDesign::apart(const game::LevelGrid& a, const game::LevelGrid& b) {
    int cells = 0, one = 0;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column) {
            if (fixedPlace(column, row)) continue;
            ++cells;
            // The comparison adds 0 or 1. Brick against steel adds 0, since both are filled; brick
            // against empty ground adds 1.
            one += filled(a, column, row) != filled(b, column, row);
        }
    return double(one) / cells;
}

// Column 0 changes places with the last column, and rows stay as they are. The fixed places are
// turned along with the rest, which does no harm in apart() because it skips those positions.
game::LevelGrid LevelDesign::mirrored(const game::LevelGrid& grid) {
    game::LevelGrid turned;
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize; ++column)
            turned.set(kSize - 1 - column, row, grid.at(column, row));
    return turned;
}

// Looks at rows 3 to 23, from just above the base wall to just below the spawn place. A single
// brick or steel cell in either column is enough to close the lane.
bool LevelDesign::openLaneOntoBase(const game::LevelGrid& grid) {
    // A bullet from the middle spawn flies down between columns 12 and 13.
    for (int row = 3; row < 24; ++row)
        for (int column = 12; column <= 13; ++column) {
            const game::LevelCell cell = grid.at(column, row);
            if (cell == game::LevelCell::Brick || cell == game::LevelCell::Steel) return false;
        }
    return true;
}

// Compares the kind of cell, so brick opposite steel breaks the symmetry although apart() would
// call them equal. An entirely empty field counts as symmetric.
bool LevelDesign::symmetric(const game::LevelGrid& grid) {
    for (int row = 0; row < kSize; ++row)
        for (int column = 0; column < kSize / 2; ++column) {
            const int other = kSize - 1 - column;
            // A pair is skipped if either side is fixed; otherwise the player's start would force
            // the cells opposite it to be empty.
            if (fixedPlace(column, row) || fixedPlace(other, row)) continue;
            if (grid.at(column, row) != grid.at(other, row)) return false;
        }
    return true;
}

// Counts within a band two cells wide: columns 9 to 10 and 15 to 16 at the sides, rows 3 and 4
// above. Of the 40 cells in the window, 12 belong to the base and its walls and 2 to the player's
// start, so the result lies between 0 and 26.
int LevelDesign::shieldCells(const game::LevelGrid& grid) {
    int walls = 0;
    for (int row = 0; row <= 4; ++row)
        for (int column = 9; column <= 16; ++column) {
            if (fixedPlace(column, row)) continue;
            const game::LevelCell cell = grid.at(column, row);
            walls += cell == game::LevelCell::Brick || cell == game::LevelCell::Steel;
        }
    return walls;
}

}  // namespace tools
