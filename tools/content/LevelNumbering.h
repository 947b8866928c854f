#pragma once
// Where levels live: world w's level l is picture 35 (w - 1) + l and the source
// world<w>/level<ll>.txt; the letter pictures 999 and 1000 are also read at every world's
// offset (999 + 35, 999 + 70, ...).

#include <string>
#include <vector>

namespace tools {

class LevelNumbering {
public:
    static constexpr int kWorlds = 5;
    static constexpr int kLevelsPerWorld = 35;
    static constexpr int kGameOverPicture = 999;
    static constexpr int kHighScorePicture = 1000;

    static int pictureOf(int world, int level) { return kLevelsPerWorld * (world - 1) + level; }
    static std::string sourcePath(int world, int level);
    // `base` at every world offset: base, base + 35, ..., base + 140.
    static std::vector<int> letterPictures(int base);
};

}  // namespace tools
