#pragma once
// Reading a whole file of outside data, bounded: only a regular file is read, never more
// than the caller's limit, and nothing blocks (a FIFO or a device is refused without
// waiting for a writer). Every reader of files the user hands the game goes through here.

#include <cstddef>
#include <string>

namespace engine {

enum class FileStatus {
    Read,        // the whole file is in `bytes`
    Missing,     // no such file (a missing folder on the way included)
    NotRegular,  // a folder, device, FIFO or socket, or a symbolic link when links are refused
    TooLarge,    // longer than the limit
    Unreadable,  // it is there but cannot be opened or read (permissions, an I/O error)
};

struct FileContents {
    FileStatus status = FileStatus::Missing;
    std::string bytes;
    std::string problem;  // what went wrong, for a log line: "is a folder", "is over 1 MiB"
};

enum class Links { Follow, Refuse };

// The file at `path`, read whole if it is a regular file of at most `maxBytes`.
FileContents ReadRegularFile(const std::string& path, size_t maxBytes, Links links = Links::Follow);

// "64 KiB", "1 MiB": a limit as a person reads it.
std::string ByteSize(size_t bytes);

}  // namespace engine
