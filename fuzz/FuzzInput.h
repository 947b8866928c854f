#pragma once
// What every fuzz target shares: the input as text, and a quiet log (a line for each of
// millions of broken inputs would only slow the search down).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"

namespace fuzz {

inline std::string Text(const uint8_t* data, size_t size) {
    return std::string(reinterpret_cast<const char*>(data), size);
}

inline void QuietLog() {
    engine::log::setSink([](engine::log::Level, std::string_view) {});
}

}  // namespace fuzz
