#pragma once
// Reading UTF-8 text character by character.

#include <cstdint>
#include <string_view>

namespace engine::utf8 {

inline constexpr char32_t kReplacement = 0xFFFD;

// The character at byte `i` of `text`, moving `i` past it; a broken sequence reads as
// U+FFFD and moves `i` one byte on.
char32_t Next(std::string_view text, size_t& i);

// The capital of a Latin or Cyrillic small letter; any other character as it is.
char32_t ToUpper(char32_t c);

}  // namespace engine::utf8
