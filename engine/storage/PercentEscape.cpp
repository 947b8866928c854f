/*
 * Escapes text into a single word and back; only the bytes that would break a word, and '%'
 * itself, change form.
 */
#include "engine/storage/PercentEscape.h"

#include <cctype>
#include <cstdio>

namespace engine {

std::string percentEscape(const std::string& text) {
    std::string out;
    // Read as unsigned, so bytes above 0x7f, such as those of UTF-8 letters, are not negative and
    // pass through unchanged. A space becomes "%20" and '%' becomes "%25".
    for (unsigned char c : text) {
        if (c == '%' || c <= ' ' || c == 0x7f) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%%%02X", c);
            out += buf;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

bool percentUnescape(const std::string& escaped, std::string& text) {
    auto digit = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) ? c - '0'
               : std::isxdigit(static_cast<unsigned char>(c))
                   ? std::tolower(static_cast<unsigned char>(c)) - 'a' + 10
                   : -1;
    };
    text.clear();
    for (size_t i = 0; i < escaped.size(); ++i) {
        if (escaped[i] != '%') {
            text += escaped[i];
            continue;
        }
        // Both digits must exist: "%4" has size 2, and 0 + 2 >= 2 refuses it. On failure `text`
        // keeps what was decoded so far.
        if (i + 2 >= escaped.size()) return false;
        int high = digit(escaped[i + 1]), low = digit(escaped[i + 2]);
        if (high < 0 || low < 0) return false;
        text += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return true;
}

}  // namespace engine
