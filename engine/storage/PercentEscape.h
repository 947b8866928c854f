#pragma once
// Texts in the engine's line-based files (preferences, replays): '%', whitespace and control
// bytes are written as %XX (two hex digits), so that a text is one word on its line.

#include <string>

namespace engine {

std::string percentEscape(const std::string& text);
// False for a '%' not followed by two hex digits.
bool percentUnescape(const std::string& escaped, std::string& text);

}  // namespace engine
