/*
 * Appends each line to memory first and then to the file, which is opened and closed again on
 * every call.
 */
#include "engine/storage/Journal.h"

#include <cstdio>
#include <filesystem>

#include <unistd.h>

#include "engine/base/Log.h"

namespace engine {

Journal::Journal(std::string filePath) : path_(std::move(filePath)) {
}

bool Journal::append(const std::string& line) {
    lines_.push_back(line);
    if (path_.empty()) return true;
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path_).parent_path(), ec);
    std::FILE* f = std::fopen(path_.c_str(), "ab");
    // The order matters: fflush hands the buffered bytes to the system, and only then can fsync
    // push them to disk.
    bool ok = f && std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
              std::fputc('\n', f) != EOF && std::fflush(f) == 0 && fsync(fileno(f)) == 0;
    if (f) ok = std::fclose(f) == 0 && ok;
    if (!ok) log::error("cannot append to the journal \"", path_, "\"");
    return ok;
}

}  // namespace engine
