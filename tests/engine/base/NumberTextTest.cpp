// The browser build writes and reads floating-point numbers through the C library; a replay
// or a command line must read the same there as on the desktop, so the portable forms are
// held to the standard library's, case by case.
#include "engine/base/NumberText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

// to_chars without a precision writes the shortest text that reads back as the same float. It adds
// no terminating zero, so the string is built from the returned end.
std::string StandardText(float value) {
    char buf[32];
    auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
    return ec == std::errc() ? std::string(buf, end) : "error";
}

// Succeeds if the whole text is one number. from_chars stops quietly at the first character it
// can't use: "3x" reads as 3 with the end at "x", which the second condition turns into a failure.
template <class T>
bool StandardRead(std::string_view text, T& out) {
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

TEST(NumberText, PortableShortestTextIsTheStandardOne) {
    // Covers both zeros, values near the change to exponent form, and the ends of the float range
    // down to the smallest subnormal.
    const float cases[] = {0.0f,
                           -0.0f,
                           0.5f,
                           1.0f,
                           -1.0f,
                           100.0f,
                           1e10f,
                           123456.7f,
                           1e-5f,
                           0.1f,
                           1.0f / 3.0f,
                           0.70710677f,
                           640.0f,
                           360.5f,
                           -0.25f,
                           1e7f,
                           12345678.0f,
                           3.4028235e38f,
                           1.17549435e-38f,
                           1e-45f,
                           0.001f,
                           std::numeric_limits<float>::infinity()};
    for (float v : cases) {
        std::string text = engine::portable::ShortestText(v);
        EXPECT_EQ(text, StandardText(v)) << "for " << v;
        float back = 0;
        // Infinity is compared as text but not read back.
        if (std::isfinite(v)) {
            ASSERT_TRUE(engine::portable::ReadWhole(text, back)) << text;
            // -0 and 0 compare equal here, so the sign of zero is held by the text comparison
            // above.
            EXPECT_EQ(back, v) << text;
        }
    }
}

TEST(NumberText, PortableReadingAcceptsWhatTheStandardAccepts) {
    // Many of these separate from_chars from the C library's reading, which would skip the space
    // in " 1", take the plus in "+1" and read "0x10" as hexadecimal. "1e" leaves its "e" unread,
    // and "1e999" is out of range, so both count as failures.
    const char* cases[] = {"1.5", "-2",       "1e3",    "1E-3",  ".5",     "5.",     "0",    "-0",
                           "007", "+1",       " 1",     "1 ",    "0x10",   "1e",     "1e+",  "e5",
                           "",    "-",        ".",      "3x",    "1.2.3",  "inf",    "-INF", "nan",
                           "NaN", "infinity", "nan(1)", "1e999", "-1e999", "1e-999", "--1"};
    for (const char* text : cases) {
        double standard = 0, portable = 0;
        bool standardOk = StandardRead(text, standard);
        EXPECT_EQ(engine::portable::ReadWhole(text, portable), standardOk) << '"' << text << '"';
        // NaN is unequal even to itself, so for it the check is acceptance alone.
        if (standardOk && !std::isnan(standard)) {
            EXPECT_EQ(portable, standard) << text;
        }
        // For float, acceptance is compared but not the value.
        float standardF = 0, portableF = 0;
        EXPECT_EQ(engine::portable::ReadWhole(text, portableF), StandardRead(text, standardF))
            << "as float: \"" << text << '"';
    }
}

TEST(NumberText, WholeNumbersOnly) {
    int n = 0;
    EXPECT_TRUE(engine::ReadWhole("42", n));
    EXPECT_EQ(n, 42);
    EXPECT_FALSE(engine::ReadWhole("42a", n));
    // Too large for a 32-bit int: the read must fail and not wrap round.
    EXPECT_FALSE(engine::ReadWhole("99999999999", n));
    double d = 0;
    EXPECT_TRUE(engine::ReadWhole("0.25", d));
    EXPECT_EQ(d, 0.25);
    EXPECT_FALSE(engine::ReadWhole("0.25s", d));
}

}  // namespace
