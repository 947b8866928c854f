#pragma once
// Text sources read from outside (the content's sources, a player's level files): where a
// fault in one is, and reading one whole.

#include <cstddef>
#include <optional>
#include <string>

namespace engine {

struct SourceError {
    std::string file;
    int line = 0;    // 1-based line of the file; 0 when the whole file is at fault
    int column = 0;  // 1-based character of the line; 0 when no one character is at fault
    std::string message;
    std::string text() const;  // "file:line:column: message"
};

// The largest source read: far past any level, sprite sheet or sound the game has.
inline constexpr size_t kMaxSourceBytes = size_t{16} << 20;

// The whole file, or nothing with `error` saying it cannot be read. Only a regular file
// of at most `limit` bytes is read.
std::optional<std::string> ReadSourceFile(const std::string& path, SourceError& error,
                                          size_t limit = kMaxSourceBytes);

}  // namespace engine
