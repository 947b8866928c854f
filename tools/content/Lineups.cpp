#include "tools/content/Lineups.h"

#include <sstream>

#include "tools/content/SourceFile.h"

namespace tools {

std::optional<std::vector<Lineup>> Lineups::parse(const std::string& text, std::string& problem) {
    std::vector<Lineup> lineups;
    std::istringstream lines(text);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty() || line[0] == '#') continue;
        if (line.size() != 20) {
            problem = "line " + std::to_string(lineNo) + ": " + std::to_string(line.size()) +
                      " characters, not 20 kinds";
            return std::nullopt;
        }
        Lineup lineup{};
        for (size_t i = 0; i < line.size(); ++i) {
            if (line[i] < '1' || line[i] > '4') {
                problem = "line " + std::to_string(lineNo) + ", column " + std::to_string(i + 1) +
                          ": '" + line[i] + "' is not an enemy kind 1..4";
                return std::nullopt;
            }
            lineup[i] = line[i] - '0';
        }
        lineups.push_back(lineup);
    }
    if (lineups.size() != kLevels) {
        problem = std::to_string(lineups.size()) + " line-ups, not 35";
        return std::nullopt;
    }
    return lineups;
}

std::optional<std::vector<Lineup>> Lineups::load(const std::string& path, std::string& problem) {
    SourceError error;
    auto text = ReadSourceFile(path, error);
    if (!text) {
        problem = error.message;
        return std::nullopt;
    }
    return parse(*text, problem);
}

}  // namespace tools
