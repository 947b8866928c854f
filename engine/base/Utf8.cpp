/*
 * Decodes UTF-8 one character per call and maps small letters to capitals by fixed ranges, without
 * a locale.
 */
#include "engine/base/Utf8.h"

namespace engine::utf8 {

// `i` must be below text.size(), as the lead byte is read unchecked.
char32_t Next(std::string_view text, size_t& i) {
    auto byte = [&](size_t k) { return static_cast<uint8_t>(text[k]); };
    uint8_t lead = byte(i);
    if (lead < 0x80) {
        ++i;
        return lead;
    }
    int extra = (lead & 0xE0) == 0xC0   ? 1
                : (lead & 0xF0) == 0xE0 ? 2
                : (lead & 0xF8) == 0xF0 ? 3
                                        : -1;
    if (extra < 0 || i + static_cast<size_t>(extra) >= text.size()) {
        ++i;
        return kReplacement;
    }
    // Strips the length bits: for D0 B0 the lead leaves 0x10, and 0x10 << 6 | 0x30 is U+0430.
    char32_t c = lead & (0x7Fu >> extra);
    for (int k = 1; k <= extra; ++k) {
        uint8_t next = byte(i + static_cast<size_t>(k));
        if ((next & 0xC0) != 0x80) {
            // Moving one byte only lets a whole character after the break still be read.
            ++i;
            return kReplacement;
        }
        c = c << 6 | (next & 0x3Fu);
    }
    i += static_cast<size_t>(extra) + 1;
    return c;
}

char32_t ToUpper(char32_t c) {
    if (c >= U'a' && c <= U'z') return c - U'a' + U'A';
    if (c >= U'а' && c <= U'я') return c - U'а' + U'А';  // the Russian alphabet
    if (c >= U'ѐ' && c <= U'џ') return c - U'ѐ' + U'Ѐ';  // ё, є, і, ї and their kin
    if (c == U'ґ') return U'Ґ';
    return c;
}

}  // namespace engine::utf8
