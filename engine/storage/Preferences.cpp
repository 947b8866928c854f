#include "engine/storage/Preferences.h"

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/PercentEscape.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHeader = "brickfire-preferences 1";

bool writeWhole(int fd, const std::string& data) {
    const char* p = data.data();
    size_t left = data.size();
    while (left > 0) {
        ssize_t n = ::write(fd, p, left);
        if (n <= 0) return false;
        p += n;
        left -= static_cast<size_t>(n);
    }
    return true;
}
}  // namespace

Preferences::Preferences(std::string filePath) : path_(std::move(filePath)) {
    load();
}

std::string Preferences::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "brickfire" / "preferences").string();
}

void Preferences::load() {
    std::error_code ec;
    if (!fs::exists(path_, ec)) return;
    std::ifstream in(path_, std::ios::binary);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad() || !parse(text)) {
        auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                         std::chrono::system_clock::now().time_since_epoch())
                         .count();
        std::string aside = path_ + ".corrupt-" + std::to_string(stamp);
        fs::copy_file(path_, aside, fs::copy_options::overwrite_existing, ec);
        log::error("preferences file \"", path_, "\" cannot be read; kept as \"", aside,
                   "\", starting with empty preferences");
        values_.clear();
    }
}

bool Preferences::parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    if (!std::getline(lines, line) || line != kHeader) return false;
    std::map<std::string, Value> parsed;
    while (std::getline(lines, line)) {
        if (line.empty()) continue;
        std::istringstream fields(line);
        std::string kind, rawKey, rawValue, extra, key;
        if (!(fields >> kind >> rawKey)) return false;
        fields >> rawValue;
        if (fields >> extra) return false;
        if (!percentUnescape(rawKey, key)) return false;
        if (kind == "i") {
            char* end = nullptr;
            long v = std::strtol(rawValue.c_str(), &end, 10);
            if (rawValue.empty() || *end != '\0' || v < INT32_MIN || v > INT32_MAX) return false;
            parsed[key] = static_cast<int>(v);
        } else if (kind == "s") {
            std::string value;
            if (!percentUnescape(rawValue, value)) return false;
            parsed[key] = value;
        } else {
            return false;
        }
    }
    values_ = std::move(parsed);
    return true;
}

std::string Preferences::serialise() const {
    std::string out = std::string(kHeader) + "\n";
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value)) {
            out += "i " + percentEscape(key) + " " + std::to_string(*i) + "\n";
        } else {
            // An empty text leaves the value field empty; the reader takes a missing field as "".
            out += "s " + percentEscape(key) + " " + percentEscape(std::get<std::string>(value)) +
                   "\n";
        }
    }
    return out;
}

std::vector<Preferences::Entry> Preferences::entries() const {
    std::vector<Entry> out;
    for (const auto& [key, value] : values_) {
        if (const int* i = std::get_if<int>(&value))
            out.push_back({key, *i, {}});
        else
            out.push_back({key, std::nullopt, std::get<std::string>(value)});
    }
    return out;
}

int Preferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return 0;
    const int* i = std::get_if<int>(&it->second);
    return i ? *i : 0;
}

std::string Preferences::getString(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return {};
    const std::string* s = std::get_if<std::string>(&it->second);
    return s ? *s : std::string{};
}

void Preferences::setInt(const std::string& key, int value) {
    values_[key] = value;
    dirty_ = true;
    save();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    dirty_ = true;
    save();
}

bool Preferences::save() {
    if (path_.empty() || !dirty_) return true;
    std::error_code ec;
    fs::path target(path_);
    if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
    std::string tmp = path_ + ".tmp";
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) {
        log::error("cannot write preferences to \"", tmp, "\"");
        return false;
    }
    bool ok = writeWhole(fd, serialise()) && ::fsync(fd) == 0;
    ok = ::close(fd) == 0 && ok;
    if (!ok || std::rename(tmp.c_str(), path_.c_str()) != 0) {
        log::error("cannot store preferences in \"", path_, "\"");
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename itself reaches the disk once the folder is flushed.
    if (int dir = ::open(target.has_parent_path() ? target.parent_path().c_str() : ".",
                         O_RDONLY | O_CLOEXEC);
        dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    dirty_ = false;
    return true;
}

}  // namespace engine
