#pragma once
// Decoding of UTF-8 text into code points, for glyph names and drawn titles.

#include <optional>
#include <string>
#include <vector>

namespace tools {

class Utf8 {
public:
    // The code points of `text`; a broken byte becomes U+FFFD.
    static std::vector<int> decode(const std::string& text);
    // The one code point that `text` holds, or nothing if it holds more or fewer.
    static std::optional<int> singleCodePoint(const std::string& text);
};

}  // namespace tools
