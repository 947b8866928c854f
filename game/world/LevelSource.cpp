/*
 * Turns level source text into a LevelText and back. Parsing feeds each line to a Reader whose row
 * counts down from the top and doubles as its state: settings are accepted only while it is still
 * at the top, and the level is complete once it falls below 0. The first fault fills the caller's
 * error and ends the parse without a level. Formatting writes the settings and then the rows from
 * the top, the order parsing requires.
 */
#include "game/world/LevelSource.h"

#include <algorithm>
#include <charconv>
#include <sstream>

namespace game {

namespace {

constexpr std::string_view kLineup = "lineup";
constexpr std::string_view kPace = "pace";

// A word of small letters, a space and a value.
bool LooksLikeSetting(const std::string& line) {
    // "pace 12" passes, but "pace " with nothing behind the space does not: it is then read as a
    // row and refused for its 5 characters.
    const size_t space = line.find(' ');
    if (space == 0 || space == std::string::npos || space + 1 == line.size()) return false;
    return std::all_of(line.begin(), line.begin() + static_cast<long>(space),
                       [](char c) { return c >= 'a' && c <= 'z'; });
}

// A setting among the rows is an error of its own rather than a broken row.
bool StartsWithSettingName(const std::string& line) {
    // Only the known names count here, so a damaged row such as "ab cd" is still reported as a
    // row. The size test keeps the character after the name in range.
    for (std::string_view name : {kLineup, kPace})
        if (line.size() > name.size() && line.compare(0, name.size(), name) == 0 &&
            line[name.size()] == ' ')
            return true;
    return false;
}

// Keeps references to the file name and the error, so it must not outlive the arguments of parse.
struct Reader {
    const std::string& fileName;
    engine::SourceError& error;
    LevelText level;
    int row = LevelGrid::kSize - 1;

    bool fail(int line, int column, const std::string& message) {
        // Returns false so that a caller can report and give up in one statement. Column 0 is
        // passed when no single character is at fault.
        error = {fileName, line, column, message};
        return false;
    }

    // "name value": no row holds a space.
    bool setting(int lineNo, const std::string& line) {
        if (row != LevelGrid::kSize - 1)
            return fail(lineNo, 1, "a setting after the rows began: settings come first");
        const size_t space = line.find(' ');
        const std::string_view name(line.data(), space);
        const size_t start = line.find_first_not_of(' ', space);
        if (start == std::string::npos)
            return fail(lineNo, static_cast<int>(space) + 1, "a setting without a value");
        const std::string value = line.substr(start);
        // Counted from 1 and past any extra spaces: in "pace   12" the value starts at column 9 -
        // 2 + 1 = 8.
        const int valueColumn = static_cast<int>(line.size() - value.size()) + 1;
        if (name == kLineup) {
            if (level.lineup) return fail(lineNo, 1, "a second line-up");
            LineupProblem why;
            level.lineup = ParseLineup(value, &why);
            // ParseLineup counts columns within the value, so they are shifted to the line: a bad
            // fourth digit after "lineup " is at 8 + 4 - 1 = 11. A wrong length has column 0 and
            // points at the start of the value.
            if (!level.lineup)
                return fail(lineNo, why.column ? valueColumn + why.column - 1 : valueColumn,
                            "line-up: " + why.message);
            return true;
        }
        if (name == kPace) {
            if (level.pace) return fail(lineNo, 1, "a second pace");
            int pace = 0;
            auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), pace);
            // The number must use up the whole value, as from_chars stops quietly at the first
            // character it cannot use: "12x" would otherwise pass as 12.
            if (ec != std::errc() || end != value.data() + value.size() ||
                pace < LevelSource::kSlowestPace || pace > LevelSource::kFastestPace)
                return fail(lineNo, valueColumn,
                            "pace \"" + value + "\" is not a level's number, 1 to 35");
            level.pace = pace;
            return true;
        }
        return fail(lineNo, 1, "unknown setting \"" + std::string(name) + "\"");
    }

    bool fieldRow(int lineNo, const std::string& line) {
        // Blank lines are accepted after the last row, but before that a blank line is a row of 0
        // characters and an error.
        if (row < 0) {
            if (line.find_first_not_of(" \t") == std::string::npos) return true;
            return fail(lineNo, 0, "more than 26 rows");
        }
        if (static_cast<int>(line.size()) != LevelGrid::kSize) {
            // The column named is where the row goes wrong: the first missing or extra one.
            const int column = std::min(static_cast<int>(line.size()), LevelGrid::kSize) + 1;
            // A row of 24 characters is reported at column 25, one of 30 at column 27.
            return fail(lineNo, column,
                        "row has " + std::to_string(line.size()) + " characters, not 26");
        }
        for (int column = 0; column < LevelGrid::kSize; ++column) {
            char c = line[static_cast<size_t>(column)];
            auto cell = LevelGrid::cellOfChar(c);
            if (!cell)
                return fail(lineNo, column + 1, std::string("unknown character '") + c + "'");
            level.grid.set(column, row, *cell);
        }
        --row;
        return true;
    }
};

}  // namespace

std::optional<LevelText> LevelSource::parse(const std::string& text, const std::string& fileName,
                                            engine::SourceError& error) {
    Reader reader{fileName, error, {}};
    // A text editor may have put its byte order mark in front of the first line.
    constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    std::istringstream lines(text.rfind(kByteOrderMark, 0) == 0 ? text.substr(3) : text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        // Files with Windows line ends leave a '\r' here, which would count as a 27th character.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Comments may also stand between rows; they are counted in lineNo first, so reported
        // lines match the file.
        if (!line.empty() && line[0] == ';') continue;
        // Before the first row, a misspelt name is thus reported as an unknown setting rather than
        // as a bad row.
        const bool isSetting = reader.row == LevelGrid::kSize - 1 ? LooksLikeSetting(line)
                                                                  : StartsWithSettingName(line);
        if (!(isSetting ? reader.setting(lineNo, line) : reader.fieldRow(lineNo, line)))
            return std::nullopt;
    }
    // After 10 good rows the row is 15, and 25 - 15 gives the 10 in the message.
    if (reader.row >= 0) {
        error = {fileName, lineNo + 1, 0,
                 "only " + std::to_string(25 - reader.row) + " of 26 rows"};
        return std::nullopt;
    }
    return reader.level;
}

std::optional<LevelText> LevelSource::load(const std::string& path, engine::SourceError& error) {
    auto text = engine::ReadSourceFile(path, error);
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

std::string LevelSource::format(const LevelText& level, std::string_view title) {
    std::string out;
    // A line break in the title would end the comment early and leave the rest to be parsed as a
    // setting or a row.
    std::string oneLine(title);
    std::replace_if(
        oneLine.begin(), oneLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
    if (!oneLine.empty()) out += "; " + oneLine + "\n";
    if (level.lineup) out += std::string(kLineup) + " " + FormatLineup(*level.lineup) + "\n";
    if (level.pace) out += std::string(kPace) + " " + std::to_string(*level.pace) + "\n";
    return out + format(level.grid);
}

}  // namespace game
