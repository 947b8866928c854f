#include "engine/storage/SourceFile.h"

#include <sstream>

#include "engine/storage/FileReader.h"

namespace engine {

std::string SourceError::text() const {
    std::ostringstream out;
    out << file;
    if (line > 0) out << ":" << line;
    if (column > 0) out << ":" << column;
    out << ": " << message;
    return out.str();
}

std::optional<std::string> ReadSourceFile(const std::string& path, SourceError& error,
                                          size_t limit) {
    FileContents file = ReadRegularFile(path, limit);
    if (file.status != FileStatus::Read) {
        error = {path, 0, 0, "cannot be read: it " + file.problem};
        return std::nullopt;
    }
    // The move is needed because a member of a local is otherwise copied on return.
    return std::move(file.bytes);
}

}  // namespace engine
