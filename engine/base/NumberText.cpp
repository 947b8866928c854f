/*
 * Writes floats as their shortest text and reads floats and doubles back through the C library.
 * Writing tries one more significant digit at a time until the text reads back as the same value,
 * then picks the shorter of two layouts. Reading checks the grammar by hand before the C parser
 * runs, because that parser also takes leading blanks, a plus sign and hexadecimal.
 */
#include "engine/base/NumberText.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace engine::portable {

namespace {

// The digits of `value` (positive, finite) with `precision` significant digits, and the
// power of ten of the first: 0.125 at 3 is {"125", -1}.
struct Digits {
    std::string digits;
    int exponent = 0;
};

// The format puts one digit before the point, hence precision - 1 after it. 100 at precision 3
// prints as 1.00e+02 and ends up as {"1", 2}.
Digits DigitsOf(float value, int precision) {
    char buf[48];
    std::snprintf(buf, sizeof buf, "%.*e", precision - 1, static_cast<double>(value));
    std::string text(buf);
    size_t e = text.find('e');
    Digits d;
    for (size_t i = 0; i < e; ++i)
        if (std::isdigit(static_cast<unsigned char>(text[i]))) d.digits += text[i];
    d.exponent = std::atoi(text.c_str() + e + 1);
    // The exponent belongs to the first digit, so dropping trailing zeros leaves the value
    // unchanged. One digit always stays.
    while (d.digits.size() > 1 && d.digits.back() == '0')
        d.digits.pop_back();
    return d;
}

// Three layouts: {"125", -1} gives 0.125, {"1", 2} is padded to 100, and {"125", 1} is split into
// 12.5.
std::string FixedForm(const Digits& d) {
    int count = static_cast<int>(d.digits.size());
    if (d.exponent < 0)
        return "0." + std::string(static_cast<size_t>(-d.exponent - 1), '0') + d.digits;
    if (d.exponent + 1 >= count)
        return d.digits + std::string(static_cast<size_t>(d.exponent + 1 - count), '0');
    return d.digits.substr(0, static_cast<size_t>(d.exponent + 1)) + "." +
           d.digits.substr(static_cast<size_t>(d.exponent + 1));
}

std::string ExponentForm(const Digits& d) {
    std::string text = d.digits.substr(0, 1);
    if (d.digits.size() > 1) text += "." + d.digits.substr(1);
    int power = std::abs(d.exponent);
    text += d.exponent < 0 ? "e-" : "e+";
    // The exponent has at least two digits, as in 1e-05.
    if (power < 10) text += '0';
    return text + std::to_string(power);
}

// Only `text` is lowered, so `word` must be given in small letters.
bool IsWord(std::string_view text, std::string_view word) {
    if (text.size() != word.size()) return false;
    for (size_t i = 0; i < text.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != word[i]) return false;
    return true;
}

// "nan", "nan(chars)", "inf" and "infinity" in any case.
bool IsSpecial(std::string_view text) {
    if (IsWord(text, "inf") || IsWord(text, "infinity") || IsWord(text, "nan")) return true;
    if (text.size() < 5 || !IsWord(text.substr(0, 4), "nan(") || text.back() != ')') return false;
    for (char c : text.substr(4, text.size() - 5))
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

// Digits with at most one point and at least one digit, then an optional exponent.
bool IsDecimal(std::string_view text) {
    size_t i = 0, digits = 0;
    bool point = false;
    for (; i < text.size(); ++i) {
        char c = text[i];
        if (std::isdigit(static_cast<unsigned char>(c)))
            ++digits;
        else if (c == '.' && !point)
            point = true;
        else
            break;
    }
    // "1." and ".5" pass, while a lone point does not.
    if (digits == 0) return false;
    if (i == text.size()) return true;
    if (text[i] != 'e' && text[i] != 'E') return false;
    if (++i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    // An exponent mark needs digits after it: "1e" and "1e+" are refused.
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    return true;
}

bool Readable(std::string_view text) {
    if (!text.empty() && text.front() == '-') text.remove_prefix(1);
    return IsDecimal(text) || IsSpecial(text);
}

template <class T, class Parse>
bool ReadWith(std::string_view text, T& out, Parse parse) {
    if (!Readable(text)) return false;
    // The C parsers need a terminating zero, which a string_view does not promise.
    std::string copy(text);
    char* end = nullptr;
    // The parsers set errno on a range error but do not clear it on success, so an old ERANGE
    // would look like a failure.
    errno = 0;
    T value = parse(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size()) return false;
    // Past the type's range either way; a tiny number that is still there (subnormal) is read.
    if (errno == ERANGE && (std::isinf(value) || value == 0)) return false;
    // `out` is written only on success; a failed read leaves it as it was.
    out = value;
    return true;
}

}  // namespace

std::string ShortestText(float value) {
    if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
    std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    // Zero is handled apart because DigitsOf expects a positive value; negative zero keeps its
    // sign as "-0".
    if (value == 0) return sign + "0";
    float magnitude = std::fabs(value);
    Digits d = DigitsOf(magnitude, 9);  // nine digits always read back as the same float
    // The first precision that survives the round trip wins. For 0.1f that is one digit, since
    // 1e-01 reads back as the same float.
    for (int precision = 1; precision < 9; ++precision) {
        Digits shorter = DigitsOf(magnitude, precision);
        if (std::strtof(ExponentForm(shorter).c_str(), nullptr) == magnitude) {
            d = shorter;
            break;
        }
    }
    std::string fixed = FixedForm(d), exponent = ExponentForm(d);
    // A tie goes to the fixed form: 10000 and 1e+04 are both five characters, so 10000 is written,
    // but 100000 becomes 1e+05.
    return sign + (fixed.size() <= exponent.size() ? fixed : exponent);
}

bool ReadWhole(std::string_view text, float& out) {
    return ReadWith(text, out, [](const char* s, char** end) { return std::strtof(s, end); });
}

bool ReadWhole(std::string_view text, double& out) {
    return ReadWith(text, out, [](const char* s, char** end) { return std::strtod(s, end); });
}

}  // namespace engine::portable
