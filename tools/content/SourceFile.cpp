/*
 * Formats source faults as text and reads a source whole through the engine's file reader, turning
 * a failed read into a SourceError.
 */
#include "tools/content/SourceFile.h"

#include <sstream>

#include "engine/storage/FileReader.h"

namespace tools {

std::string SourceError::text() const {
    std::ostringstream out;
    out << file;
    if (line > 0) out << ":" << line;
    if (column > 0) out << ":" << column;
    out << ": " << message;
    return out.str();
}

std::optional<std::string> ReadSourceFile(const std::string& path, SourceError& error) {
    engine::FileContents file = engine::ReadRegularFile(path, kMaxSourceBytes);
    if (file.status != engine::FileStatus::Read) {
        error = {path, 0, 0, "cannot be read: it " + file.problem};
        return std::nullopt;
    }
    return std::move(file.bytes);
}

}  // namespace tools
