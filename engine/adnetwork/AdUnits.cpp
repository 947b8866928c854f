/*
 * Checks identifiers by their form alone, without looking anything up. Unit and application
 * identifiers share one check and differ only in the separator, and a test unit must also carry
 * the test publisher's number.
 */
#include "engine/adnetwork/AdUnits.h"

#include <algorithm>
#include <cctype>

namespace engine::adunits {

namespace {
bool Digits(std::string_view s, size_t count) {
    return s.size() == count &&
           std::all_of(s.begin(), s.end(), [](char c) { return std::isdigit(c) != 0; });
}

// prefix, 16 digits, the separator, 10 digits
bool HasForm(std::string_view id, char separator) {
    // Only 12 + 16 + 1 + 10 = 39 characters pass, which keeps the fixed positions below in range.
    if (id.size() != kPrefix.size() + 16 + 1 + 10 || !id.starts_with(kPrefix)) return false;
    std::string_view rest = id.substr(kPrefix.size());
    return Digits(rest.substr(0, 16), 16) && rest[16] == separator && Digits(rest.substr(17), 10);
}
}  // namespace

bool IsUnitId(std::string_view id) {
    return HasForm(id, '/');
}

bool IsAppId(std::string_view id) {
    return HasForm(id, '~');
}

bool IsTestUnit(std::string_view id) {
    return IsUnitId(id) && id.substr(kPrefix.size(), 16) == kTestPublisher;
}

}  // namespace engine::adunits
