#pragma once
// The design rules a level is held to beyond being playable. Errors for the extremes (a
// field almost empty, a field made mostly of one terrain, a field without a brick);
// warnings for what a designer should look at again: a level that is a near-copy of
// another (or of its mirror image) in which cells are filled, whatever the material; a
// base without a shield of walls around it; and, over a world, too many levels with an
// open line from a spawn point down onto the base or too many left-right symmetric ones.

#include <string>
#include <vector>

#include "game/world/LevelGrid.h"

namespace tools {

struct DesignFindings {
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
};

class LevelDesign {
public:
    static constexpr double kMostlyEmpty = 0.85;        // more empty than this is an error
    static constexpr double kOneTerrain = 0.5;          // one terrain on more of the field: error
    static constexpr double kNearCopy = 0.15;           // filled cells this little apart: warning
    static constexpr int kShieldCells = 2;              // walls wanted around the base
    static constexpr int kOpenLanesPerWorld = 2;        // open lines onto the base: set pieces
    static constexpr double kSymmetricShare = 2.0 / 3;  // of a world's levels, at most

    // One level: the extremes (errors) and the shield of its base (a warning).
    static DesignFindings checkLevel(const game::LevelGrid& grid);
    // A world's levels, in order: near-copies among them, open lines and symmetry.
    static DesignFindings checkWorld(const std::vector<game::LevelGrid>& levels,
                                     const std::vector<std::string>& names);
    // Near-copies between every two of `levels`, whichever worlds they belong to.
    static std::vector<std::string> nearCopies(const std::vector<game::LevelGrid>& levels,
                                               const std::vector<std::string>& names);

    // How far apart two levels are in which cells are filled: the share of the field's cells
    // that are filled in one and not in the other. The fixed places do not count.
    static double apart(const game::LevelGrid& a, const game::LevelGrid& b);
    static game::LevelGrid mirrored(const game::LevelGrid& grid);
    // Nothing but trees, water and ice between the middle spawn point and the base walls.
    static bool openLaneOntoBase(const game::LevelGrid& grid);
    static bool symmetric(const game::LevelGrid& grid);
    // Brick and steel cells beside and above the base walls.
    static int shieldCells(const game::LevelGrid& grid);
    // The spawn points, the base, its walls and the player's start.
    static bool fixedPlace(int column, int row);
};

}  // namespace tools
