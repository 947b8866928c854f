#pragma once
// The text sources of the content: where a fault in one is, and reading one whole.

#include <optional>
#include <string>

namespace tools {

struct SourceError {
    std::string file;
    int line = 0;    // 1-based line of the file; 0 when the whole file is at fault
    int column = 0;  // 1-based character of the line; 0 when no one character is at fault
    std::string message;
    std::string text() const;  // "file:line:column: message"
};

// The whole file, or nothing with `error` saying it cannot be read.
std::optional<std::string> ReadSourceFile(const std::string& path, SourceError& error);

}  // namespace tools
