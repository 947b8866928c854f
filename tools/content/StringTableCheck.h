#pragma once
// Checks the string tables' sources: each is well-formed XML, has no entry without "name"
// and no repeated key, and holds every key of the game's list of text keys
// (game/localisation/TextKeys.h).

#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/SourceFile.h"

namespace tools {

class StringTableCheck {
public:
    // Every problem of the table in `file`; empty when all is well.
    static std::vector<engine::SourceError> checkFile(const std::string& file);
    // The same for a table's text, `file` naming it in the problems.
    static std::vector<engine::SourceError> check(const std::string& file, std::string_view source);
};

}  // namespace tools
