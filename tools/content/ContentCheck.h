#pragma once
// Checks a folder of compiled content: the 175 level pictures (playable, and held to the
// design rules of LevelDesign), the letter pictures at every world offset and the line-ups
// file.

#include <string>
#include <vector>

namespace tools {

class ContentCheck {
public:
    // Every problem, each starting with the file or world it concerns; empty when all is
    // well. What a designer should look at again, but may keep, goes to `warnings`.
    static std::vector<std::string> run(const std::string& assetDir,
                                        std::vector<std::string>* warnings = nullptr);
    static std::vector<std::string> checkLevelPicture(const std::string& path,
                                                      std::vector<std::string>* warnings = nullptr);
    // A level source (.txt) or picture (any other name).
    static std::vector<std::string> checkLevelFile(const std::string& path,
                                                   std::vector<std::string>* warnings = nullptr);
};

}  // namespace tools
