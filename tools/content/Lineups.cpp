/*
 * Reads a text of enemy line-ups, one per line, and accepts it only whole: the first bad line or a
 * wrong total gives nothing and a reason in `problem`. game::ParseLineup judges the single line,
 * and parse adds where in the file it stood.
 */
#include "tools/content/Lineups.h"

#include <sstream>

#include "engine/storage/SourceFile.h"

namespace tools {

std::optional<std::vector<Lineup>> Lineups::parse(const std::string& text, std::string& problem) {
    std::vector<Lineup> lineups;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        // Skipped lines are counted too, so the number in a message matches the file.
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        game::LineupProblem why;
        std::optional<Lineup> lineup = game::ParseLineup(line, &why);
        if (!lineup) {
            problem = "line " + std::to_string(lineNo) +
                      (why.column ? ", column " + std::to_string(why.column) : "") + ": " +
                      why.message;
            return std::nullopt;
        }
        lineups.push_back(*lineup);
    }
    if (lineups.size() != kLevels) {
        problem = std::to_string(lineups.size()) + " line-ups, not 35";
        return std::nullopt;
    }
    return lineups;
}

std::optional<std::vector<Lineup>> Lineups::load(const std::string& path, std::string& problem) {
    engine::SourceError error;
    auto text = engine::ReadSourceFile(path, error);
    if (!text) {
        problem = error.message;
        return std::nullopt;
    }
    return parse(*text, problem);
}

}  // namespace tools
