/*
 * Reads a level's text into a grid and writes a grid back as text, one character a cell. parse
 * walks down the lines while `row` counts down from the top of the field, and it stops at the
 * first fault with the line and column in `error`. load reads the file and passes its path on as
 * the name shown in errors.
 */
#include "tools/content/LevelSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace tools {

std::optional<LevelGrid> LevelSource::parse(const std::string& text, const std::string& fileName,
                                            SourceError& error) {
    auto fail = [&](int line, int column, const std::string& message) -> std::optional<LevelGrid> {
        error = {fileName, line, column, message};
        return std::nullopt;
    };
    LevelGrid grid;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    int row = LevelGrid::kSize - 1;
    while (std::getline(lines, line)) {
        ++lineNo;
        // getline keeps the '\r' of a Windows line end, which would count as a 27th character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty() && line[0] == ';') continue;
        // Blank lines may follow the last row, but one between rows counts as a row of 0
        // characters and fails below.
        if (row < 0) {
            if (line.find_first_not_of(" \t") == std::string::npos) continue;
            return fail(lineNo, 0, "more than 26 rows");
        }
        if (static_cast<int>(line.size()) != LevelGrid::kSize) {
            // The column named is where the row goes wrong: the first missing or extra one.
            const int column = std::min(static_cast<int>(line.size()), LevelGrid::kSize) + 1;
            return fail(lineNo, column,
                        "row has " + std::to_string(line.size()) + " characters, not 26");
        }
        for (int column = 0; column < LevelGrid::kSize; ++column) {
            char c = line[static_cast<size_t>(column)];
            auto cell = LevelGrid::cellOfChar(c);
            if (!cell)
                return fail(lineNo, column + 1, std::string("unknown character '") + c + "'");
            grid.set(column, row, *cell);
        }
        --row;
    }
    // `row` drops by one per row read, so 25 - row is the number read: after 3 rows it is 22, and
    // 25 - 22 gives 3.
    if (row >= 0) return fail(lineNo + 1, 0, "only " + std::to_string(25 - row) + " of 26 rows");
    return grid;
}

std::optional<LevelGrid> LevelSource::load(const std::string& path, SourceError& error) {
    auto text = ReadSourceFile(path, error);
    if (!text) return std::nullopt;
    return parse(*text, path, error);
}

std::string LevelSource::format(const LevelGrid& grid) {
    std::string out;
    for (int row = LevelGrid::kSize - 1; row >= 0; --row) {
        for (int column = 0; column < LevelGrid::kSize; ++column)
            out += LevelGrid::charOf(grid.at(column, row));
        out += '\n';
    }
    return out;
}

}  // namespace tools
