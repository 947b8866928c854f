#include "tools/content/SourceFile.h"

#include <fstream>
#include <sstream>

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
    std::ifstream in(path);
    if (!in) {
        error = {path, 0, 0, "cannot be read"};
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace tools
