/*
 * Splits UTF-8 text into code points through the engine's decoder.
 */
#include "tools/content/Utf8.h"

#include "engine/base/Utf8.h"

namespace tools {

std::vector<int> Utf8::decode(const std::string& text) {
    std::vector<int> out;
    // Next moves i on, so the loop has no step of its own.
    for (size_t i = 0; i < text.size();)
        out.push_back(static_cast<int>(engine::utf8::Next(text, i)));
    return out;
}

std::optional<int> Utf8::singleCodePoint(const std::string& text) {
    auto codes = decode(text);
    if (codes.size() != 1) return std::nullopt;
    return codes[0];
}

}  // namespace tools
