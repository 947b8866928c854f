#pragma once
// Writing the user's own files (the preferences, a player's levels) so that a crash or a
// power cut leaves the old contents or the new, never a mix: a new file is written beside
// the old one, flushed to disk and renamed over it, and the folder is flushed.

#include <string>

namespace engine {

enum class WriteStatus {
    Written,
    NotRegular,  // a folder, device, FIFO or symbolic link stands there: it is left alone
    Failed,      // the file could not be written; the old one, if any, is unchanged
};

struct FileWrite {
    WriteStatus status = WriteStatus::Failed;
    std::string problem;  // for a log line or the player: "No space left on device"
};

// Replaces the regular file `path` with `data`, or creates it (and its folders).
FileWrite ReplaceFile(const std::string& path, const std::string& data);

// Writes `data` to a new file `path`, flushed to disk; never over an existing file, nor
// through a symbolic link. On failure errno says why (EEXIST: the name is taken).
bool WriteNewFile(const std::string& path, const std::string& data);

}  // namespace engine
