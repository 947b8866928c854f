#include "tools/content/Utf8.h"

namespace tools {

std::vector<int> Utf8::decode(const std::string& text) {
    std::vector<int> out;
    for (size_t i = 0; i < text.size();) {
        auto byte = static_cast<unsigned char>(text[i]);
        int length = byte < 0x80           ? 1
                     : (byte >> 5) == 0x6  ? 2
                     : (byte >> 4) == 0xE  ? 3
                     : (byte >> 3) == 0x1E ? 4
                                           : 0;
        if (length == 0 || i + static_cast<size_t>(length) > text.size()) {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        int code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k)
            code =
                (code << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
        out.push_back(code);
        i += static_cast<size_t>(length);
    }
    return out;
}

std::optional<int> Utf8::singleCodePoint(const std::string& text) {
    auto codes = decode(text);
    if (codes.size() != 1) return std::nullopt;
    return codes[0];
}

}  // namespace tools
