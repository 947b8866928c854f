#pragma once
// Checks a folder of compiled content: the 175 level pictures, the letter pictures at
// every world offset and the line-ups file.

#include <string>
#include <vector>

namespace tools {

class ContentCheck {
public:
    // Every problem, each starting with the file it concerns; empty when all is well.
    static std::vector<std::string> run(const std::string& assetDir);
    static std::vector<std::string> checkLevelPicture(const std::string& path);
    // A level source (.txt) or picture (any other name).
    static std::vector<std::string> checkLevelFile(const std::string& path);
};

}  // namespace tools
