/*
 * Holds a sorted map in memory and mirrors it to a text file: a header line, then one "i key
 * value" or "s key value" line per entry, with texts percent-escaped. Construction reads the file
 * once; after that each set changes the map, moves the version, marks it dirty and saves the whole
 * file again. Once refused_ is set, saving stops while reads and sets go on in memory.
 */
#include "engine/storage/Preferences.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/FileWriter.h"
#include "engine/storage/PercentEscape.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
constexpr const char* kHeader = "brickfire-preferences 1";

long long SecondsNow() {
    return std::chrono::duration_cast<std::chrono::seconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}
}  // namespace

Preferences::Preferences(std::string filePath)
    : Preferences(std::move(filePath), [](const std::string& path) {
          // Links are refused on reading, which matches ReplaceFile, as that does not write over a
          // link either.
          return ReadRegularFile(path, kMaxFileBytes, Links::Refuse);
      }) {
}

Preferences::Preferences(std::string filePath, const Reader& reader) : path_(std::move(filePath)) {
    load(reader);
}

std::string Preferences::defaultPath() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty XDG_DATA_HOME counts as unset; without HOME the path starts at the current folder.
    fs::path base = xdg && *xdg ? fs::path(xdg) : fs::path(home ? home : ".") / ".local" / "share";
    return (base / "brickfire" / "preferences").string();
}

void Preferences::load(const Reader& reader) {
    if (path_.empty()) return;
    FileContents file = reader(path_);
    switch (file.status) {
        case FileStatus::Missing:  // a first start: the first write creates it
            return;
        case FileStatus::Read:
            if (!parse(file.bytes)) keepAside(file.bytes);
            return;
        case FileStatus::NotRegular:
        case FileStatus::TooLarge:
        case FileStatus::Unreadable:
            refuse("preferences file \"" + path_ + "\" " + file.problem);
            return;
    }
}

uint64_t Preferences::NextVersion() {
    // One counter serves all the stores, so stamps from different stores can be compared. It
    // starts at 1, which leaves 0 free for a reader that has seen nothing yet.
    static uint64_t last = 0;
    return ++last;
}

void Preferences::refuse(const std::string& why) {
    refused_ = true;
    log::error(why, ": it is left as it is, and this run keeps its preferences in memory only");
}

// The damaged file itself stays in place until the next successful save replaces it, so the copy
// has to exist before writing is allowed to continue.
void Preferences::keepAside(const std::string& bytes) {
    values_.clear();
    version_ = NextVersion();
    // A copy of what was read, under a name no other file has.
    std::string stamp = std::to_string(SecondsNow());
    // WriteNewFile does not overwrite, so a taken name gives EEXIST and the next try adds "-1",
    // "-2" and so on. Any other error would recur under a new name, so it ends the loop.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string aside =
            path_ + ".corrupt-" + stamp + (attempt ? "-" + std::to_string(attempt) : "");
        if (WriteNewFile(aside, bytes)) {
            log::error("preferences file \"", path_, "\" is damaged; it was kept as \"", aside,
                       "\", and the game starts with empty preferences");
            return;
        }
        if (errno != EEXIST) break;
    }
    refuse("preferences file \"" + path_ + "\" is damaged, and no copy of it could be kept (" +
           std::strerror(errno) + ")");
}

// Accepts the text whole or not at all: values are gathered in a local map and moved into values_
// only after the last line, so a fault halfway leaves the store untouched. If a key occurs twice,
// the later line wins.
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
        // May find nothing, as with an empty text; the read of `extra` then fails too, and the
        // line is accepted.
        fields >> rawValue;
        if (fields >> extra) return false;
        if (!percentUnescape(rawKey, key)) return false;
        if (kind == "i") {
            char* end = nullptr;
            long v = std::strtol(rawValue.c_str(), &end, 10);
            // The empty check is needed because strtol on "" also stops at the terminator. "12x"
            // stops at 'x' and is refused.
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
    version_ = NextVersion();
    return true;
}

std::string Preferences::serialise() const {
    std::string out = std::string(kHeader) + "\n";
    // The map is ordered by key, so equal values give the same bytes.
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
    // Null when the key holds a text, so asking for the wrong type gives 0 rather than an
    // exception.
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
    // Also replaces a text stored under this key. There is no comparison with the old value, so
    // setting an equal one still moves the version and writes the file.
    values_[key] = value;
    version_ = NextVersion();
    dirty_ = true;
    save();
}

void Preferences::setString(const std::string& key, const std::string& value) {
    values_[key] = value;
    version_ = NextVersion();
    dirty_ = true;
    save();
}

bool Preferences::save() {
    // A store without a path has nothing to write and reports success; a refused one reports
    // failure.
    if (!writesToFile()) return path_.empty();
    if (!dirty_) return true;
    FileWrite written = ReplaceFile(path_, serialise());
    if (written.status == WriteStatus::NotRegular) {
        refuse("preferences file \"" + path_ + "\" is no longer a regular file");
        return false;
    }
    // dirty_ stays set here, so the next save() tries again.
    if (written.status == WriteStatus::Failed) {
        log::error("cannot store preferences in \"", path_, "\": ", written.problem);
        return false;
    }
    dirty_ = false;
    // Runs after dirty_ is cleared, so a save() made from the hook returns at once.
    if (onStored_) onStored_();
    return true;
}

}  // namespace engine
