/*
 * Reads a whole regular file into memory up to a size limit, and reports failures as a status with
 * a short phrase. `ReadRegularFile` opens and closes the descriptor; `ReadOpen` checks and reads
 * it in between.
 */
#include "engine/storage/FileReader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

namespace {

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "is a folder";
    if (S_ISFIFO(mode)) return "is a pipe (FIFO)";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "is a device";
    if (S_ISSOCK(mode)) return "is a socket";
    return "is not a regular file";
}

FileContents Failed(FileStatus status, std::string problem) {
    return {status, {}, std::move(problem)};
}

// Reads up to `maxBytes + 1` bytes, so that a file that grew past its size is caught too.
FileContents ReadOpen(int fd, size_t maxBytes) {
    // Asked of the open descriptor, not the path, so the file checked is the one that is read.
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Failed(FileStatus::Unreadable, std::strerror(errno));
    if (!S_ISREG(info.st_mode)) return Failed(FileStatus::NotRegular, KindOf(info.st_mode));
    const std::string tooLarge = "is over " + ByteSize(maxBytes);
    if (static_cast<unsigned long long>(info.st_size) > maxBytes)
        return Failed(FileStatus::TooLarge, tooLarge);
    FileContents out{FileStatus::Read, {}, {}};
    // The spare byte lets a file of the stated size reach its end without growing the buffer.
    out.bytes.resize(static_cast<size_t>(info.st_size) + 1);
    size_t got = 0;
    while (true) {
        if (got == out.bytes.size()) {
            if (out.bytes.size() > maxBytes) return Failed(FileStatus::TooLarge, tooLarge);
            // With a limit of 10 and a stated size of 4, a growing file takes the buffer from 5 to
            // 10 to 11 bytes; a full 11 is too large.
            out.bytes.resize(std::min(maxBytes + 1, out.bytes.size() * 2));
        }
        ssize_t n = ::read(fd, out.bytes.data() + got, out.bytes.size() - got);
        // A signal interrupted the read before any data came, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Failed(FileStatus::Unreadable, std::strerror(errno));
        if (n == 0) break;
        got += static_cast<size_t>(n);
    }
    if (got > maxBytes) return Failed(FileStatus::TooLarge, tooLarge);
    out.bytes.resize(got);
    return out;
}

}  // namespace

// Uses a larger unit only when it divides evenly: 2048 gives "2 KiB", 1536 gives "1536 bytes".
std::string ByteSize(size_t bytes) {
    if (bytes >= (size_t{1} << 20) && bytes % (size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

FileContents ReadRegularFile(const std::string& path, size_t maxBytes, Links links) {
    // O_NONBLOCK: opening a FIFO that nobody writes to returns at once instead of waiting.
    int flags = O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY;
    // Concerns the last part of the path only; links among its folders are still followed.
    if (links == Links::Refuse) flags |= O_NOFOLLOW;
    int fd = ::open(path.c_str(), flags);
    if (fd < 0) {
        int error = errno;
        if (error == ENOENT) return Failed(FileStatus::Missing, "does not exist");
        // When links are allowed, ELOOP means too many links in the path and is reported as
        // unreadable.
        if (error == ELOOP && links == Links::Refuse)
            return Failed(FileStatus::NotRegular, "is a symbolic link");
        return Failed(FileStatus::Unreadable, std::strerror(error));
    }
    FileContents out = ReadOpen(fd, maxBytes);
    ::close(fd);
    return out;
}

}  // namespace engine
