/*
 * Puts data on disk in two layers: WriteNewFile creates and flushes a file that did not exist, and
 * ReplaceFile uses it for a temporary neighbour that it renames over the target. The order
 * protects the old contents, because the rename comes only after the new data is flushed and
 * closed.
 */
#include "engine/storage/FileWriter.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {

namespace fs = std::filesystem;

namespace {

// A write may take fewer bytes than asked, so the loop advances by what was taken and retries
// after a signal.
bool WriteWhole(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}

// The rename itself reaches the disk once the folder is flushed.
void FlushFolderOf(const fs::path& file) {
    if (int dir =
            ::open(file.has_parent_path() ? file.parent_path().c_str() : ".", O_RDONLY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

// Only a regular file is ever replaced; an absent one is created.
bool ReplaceableOrAbsent(const std::string& path) {
    struct stat info {};
    // lstat examines a symbolic link itself, so a link fails the regular-file test below.
    if (::lstat(path.c_str(), &info) != 0) return errno == ENOENT;
    return S_ISREG(info.st_mode);
}

}  // namespace

bool WriteNewFile(const std::string& path, const std::string& data) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = WriteWhole(fd, data) && ::fsync(fd) == 0;
    // Keeps the errno of a failed write or flush, which close and unlink may change.
    const int writeErrno = errno;
    ok = ::close(fd) == 0 && ok;
    if (!ok) {
        ::unlink(path.c_str());
        errno = writeErrno;
    }
    return ok;
}

FileWrite ReplaceFile(const std::string& path, const std::string& data) {
    std::error_code ec;
    fs::path target(path);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    if (!ReplaceableOrAbsent(path)) return {WriteStatus::NotRegular, "is not a regular file"};
    // In the target's own folder, since rename cannot cross file systems.
    std::string tmp = path + ".tmp";
    ::unlink(tmp.c_str());  // a temporary file left by a crash
    if (!WriteNewFile(tmp, data)) return {WriteStatus::Failed, std::strerror(errno)};
    if (std::rename(tmp.c_str(), path.c_str()) != 0) {
        FileWrite failed{WriteStatus::Failed, std::strerror(errno)};
        ::unlink(tmp.c_str());
        return failed;
    }
    FlushFolderOf(target);
    return {WriteStatus::Written, {}};
}

}  // namespace engine
