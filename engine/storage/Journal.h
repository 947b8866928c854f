#pragma once
// A journal: lines appended to a file of the user's data folder, each written through at
// once, so that a line once appended survives a crash. Without a file it keeps its lines
// in memory (headless runs, tests). A line must not hold a line break.

#include <string>
#include <vector>

namespace engine {

class Journal {
public:
    Journal() = default;  // in memory only
    explicit Journal(std::string filePath);

    // False, with a log line, when the file cannot be written (the line is kept in memory).
    bool append(const std::string& line);
    // The lines appended in this process.
    const std::vector<std::string>& lines() const { return lines_; }
    const std::string& filePath() const { return path_; }

private:
    std::string path_;
    std::vector<std::string> lines_;
};

}  // namespace engine
