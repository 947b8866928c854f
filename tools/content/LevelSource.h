#pragma once
// Level sources: 26 lines of 26 characters, the first line being the top row of the field.
// Alphabet: '.' empty, '#' brick, '@' steel, 'S' spawn point, 'b' base wall, 'T' trees,
// '~' water, '_' ice, 'E' the base. Lines starting with ';' are comments and are skipped.

#include <optional>
#include <string>

#include "tools/content/LevelGrid.h"

namespace tools {

struct SourceError {
    std::string file;
    int line = 0;    // 1-based line of the file; 0 when the whole file is at fault
    int column = 0;  // 1-based character of the line; 0 when no one character is at fault
    std::string message;
    std::string text() const;  // "file:line:column: message"
};

class LevelSource {
public:
    // The grid, or nothing with `error` filled in.
    static std::optional<LevelGrid> parse(const std::string& text, const std::string& fileName,
                                          SourceError& error);
    static std::optional<LevelGrid> load(const std::string& path, SourceError& error);
    static std::string format(const LevelGrid& grid);
};

}  // namespace tools
