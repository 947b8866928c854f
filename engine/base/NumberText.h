#pragma once
// Numbers to text and back, the same in every locale, as std::to_chars and std::from_chars
// write and read them. The standard library of the browser build has only their integer
// forms; there the floating-point forms come from the C library instead, through
// `portable`, which writes the same texts and accepts the same ones.

#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>

namespace engine {

namespace portable {
// The shortest text that reads back as `value`: fixed or exponent form, whichever is
// shorter ("100", "1e+10", "0.1", "1e-05"), as std::to_chars writes it.
std::string ShortestText(float value);
// True when the whole of `text` is one number in the range of T, read as std::from_chars
// reads it: an optional '-', no '+' nor blanks, no hexadecimal, "inf" and "nan" accepted.
bool ReadWhole(std::string_view text, float& out);
bool ReadWhole(std::string_view text, double& out);
}  // namespace portable

#if defined(__cpp_lib_to_chars)
inline constexpr bool kStandardFloatText = true;

inline std::string ShortestText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "0";
}
#else
inline constexpr bool kStandardFloatText = false;

inline std::string ShortestText(float value) {
    return portable::ShortestText(value);
}
#endif

// True when the whole of `text` is one number of type T (an integer or floating type).
template <class T>
bool ReadWhole(std::string_view text, T& out) {
    if constexpr (std::is_floating_point_v<T> && !kStandardFloatText) {
        return portable::ReadWhole(text, out);
    } else {
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        return ec == std::errc() && end == text.data() + text.size();
    }
}

}  // namespace engine
