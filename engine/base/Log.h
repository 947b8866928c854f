#pragma once
// The engine's log. Lines go to standard error (and to any extra sink, such as a test's
// capture); debug lines are hidden unless the level is lowered. Any thread may write; each
// line is written whole. A sink must not write to the log itself.

#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine::log {

enum class Level { Debug = 0, Info = 1, Warning = 2, Error = 3 };

void setLevel(Level level);
Level level();
void write(Level level, std::string_view line);

// Every line written, at any level, also reaches `sink` while it is set (empty: none).
void setSink(std::function<void(Level, std::string_view)> sink);

template <class... Parts>
std::string join(const Parts&... parts) {
    std::ostringstream out;
    (out << ... << parts);
    return out.str();
}

template <class... Parts>
void debug(const Parts&... parts) {
    write(Level::Debug, join(parts...));
}
template <class... Parts>
void info(const Parts&... parts) {
    write(Level::Info, join(parts...));
}
template <class... Parts>
void warn(const Parts&... parts) {
    write(Level::Warning, join(parts...));
}
template <class... Parts>
void error(const Parts&... parts) {
    write(Level::Error, join(parts...));
}

}  // namespace engine::log
