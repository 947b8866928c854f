#pragma once
// Level sources: 26 lines of 26 characters, the first line being the top row of the field.
// Alphabet: '.' empty, '#' brick, '@' steel, 'S' spawn point, 'b' base wall, 'T' trees,
// '~' water, '_' ice, 'E' the base. Lines starting with ';' are comments and are skipped.

#include <optional>
#include <string>

#include "tools/content/LevelGrid.h"
#include "tools/content/SourceFile.h"

namespace tools {

class LevelSource {
public:
    // The grid, or nothing with `error` filled in.
    static std::optional<LevelGrid> parse(const std::string& text, const std::string& fileName,
                                          SourceError& error);
    static std::optional<LevelGrid> load(const std::string& path, SourceError& error);
    static std::string format(const LevelGrid& grid);
};

}  // namespace tools
