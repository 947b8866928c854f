/*
 * Checks UTF-8 decoding and capital letters. A helper decodes a whole string one character at a
 * time, and the tests compare its result with the expected code points, for sound text and for
 * broken sequences. Capitals are checked one code point at a time.
 */
#include "engine/base/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using engine::utf8::kReplacement;

// Next moves i past what it read. It must advance even on broken input, or this loop would not
// end.
std::u32string Decode(std::string_view text) {
    std::u32string out;
    for (size_t i = 0; i < text.size();)
        out += engine::utf8::Next(text, i);
    return out;
}

TEST(Utf8, ReadsEachCharacterWhateverItsLength) {
    EXPECT_EQ(Decode("Tank"), U"Tank");
    EXPECT_EQ(Decode("Ещё"), U"Ещё");
    EXPECT_EQ(Decode("暂停"), U"暂停");
    // Four bytes carry one character: the payload bits 0, 1F, 0E and 2E join to U+1F3AE.
    EXPECT_EQ(Decode("\xF0\x9F\x8E\xAE"), U"\U0001F3AE");
}

// A broken sequence costs one character and one byte, so the text after it still reads.
TEST(Utf8, ABrokenSequenceReadsAsOneReplacementAndTheRestStillReads) {
    struct Case {
        const char* name;
        std::string text;
        std::u32string read;
    };
    // Some literals are split because a hex escape takes in every hex digit after it: "\xE6"
    // directly followed by "a" would be one escape.
    for (const Case& c : {Case{"stray continuation byte", "a\x80z", {U'a', kReplacement, U'z'}},
                          Case{"cut short at the end", "a\xD0", {U'a', kReplacement}},
                          Case{"lead without its continuation",
                               "\xE6"
                               "a",
                               {kReplacement, U'a'}},
                          Case{"no such lead byte",
                               "\xFF"
                               "b",
                               {kReplacement, U'b'}}}) {
        EXPECT_EQ(Decode(c.text), c.read) << c.name;
    }
}

TEST(Utf8, CapitalsOfLatinAndCyrillicLetters) {
    struct Case {
        char32_t small, capital;
    };
    // ё, ї and ґ do not share the distance of 32 that separates п from П. Characters without a
    // capital come back unchanged.
    for (Case c : {Case{U'a', U'A'}, Case{U'z', U'Z'}, Case{U'п', U'П'}, Case{U'я', U'Я'},
                   Case{U'ё', U'Ё'}, Case{U'ї', U'Ї'}, Case{U'ґ', U'Ґ'}, Case{U'A', U'A'},
                   Case{U'7', U'7'}, Case{U'暂', U'暂'}})
        EXPECT_EQ(engine::utf8::ToUpper(c.small), c.capital) << static_cast<uint32_t>(c.small);
}

}  // namespace
