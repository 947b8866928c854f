/*
 * Serialises log lines: one mutex covers both the standard error write and the sink call. The
 * level filters only standard error, while the sink gets lines of any level.
 */
#include "engine/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine::log {

namespace {
std::atomic<Level> gLevel{Level::Info};
std::function<void(Level, std::string_view)> gSink;
// Lines come from the ad network's thread too: one at a time, whole.
std::mutex gMutex;

const char* label(Level l) {
    switch (l) {
        case Level::Debug:
            return "debug";
        case Level::Info:
            return "info";
        case Level::Warning:
            return "warning";
        case Level::Error:
            return "error";
    }
    return "?";
}
}  // namespace

void setLevel(Level l) {
    gLevel = l;
}
Level level() {
    return gLevel;
}
void setSink(std::function<void(Level, std::string_view)> sink) {
    std::lock_guard lock(gMutex);
    gSink = std::move(sink);
}

void write(Level l, std::string_view line) {
    std::lock_guard lock(gMutex);
    // The level is atomic because setLevel stores it without taking the mutex.
    if (l >= gLevel) {
        std::fprintf(stderr, "[%s] %.*s\n", label(l), static_cast<int>(line.size()), line.data());
    }
    // The mutex is still held here and is not recursive, so a sink calling write or setSink would
    // deadlock.
    if (gSink) gSink(l, line);
}

}  // namespace engine::log
