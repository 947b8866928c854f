/*
 * Builds source paths with a two-digit level number (world 2, level 7 gives world2/level07.txt)
 * and lists a letter picture's number in each world.
 */
#include "tools/content/LevelNumbering.h"

#include <cstdio>

namespace tools {

std::string LevelNumbering::sourcePath(int world, int level) {
    // Room for both numbers at their longest: two 11-character ints and 15 fixed characters make
    // 37, plus the end mark.
    char name[40];
    std::snprintf(name, sizeof name, "world%d/level%02d.txt", world, level);
    return name;
}

std::vector<int> LevelNumbering::letterPictures(int base) {
    std::vector<int> pictures;
    for (int world = 1; world <= kWorlds; ++world)
        pictures.push_back(base + kLevelsPerWorld * (world - 1));
    return pictures;
}

}  // namespace tools
