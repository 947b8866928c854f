#pragma once
// The preferences store: a persistent map from text keys to integer or text values.
// Reads of absent keys give 0 or the empty text. Every write is kept in a file of the
// user's data folder, which is replaced atomically (a temporary file is written, flushed
// to disk and renamed over the old one), so a crash leaves the old or the new values.
//
// The user's progress is never lost: a file that cannot be opened or read (a folder, a
// device, a FIFO, a symbolic link, no permission, over the size limit) is left exactly as
// it is, and the store keeps its values in memory for the run without ever writing over
// it. A file that reads but does not parse is kept aside as a copy and the store starts
// empty; if no copy can be made, it too is left alone and the store stays in memory.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/storage/FileReader.h"

namespace engine {

class Preferences {
public:
    // A real file holds a few hundred bytes; anything past this is not ours.
    static constexpr size_t kMaxFileBytes = size_t{1} << 20;
    using Reader = std::function<FileContents(const std::string& path)>;

    Preferences() = default;  // in memory only
    explicit Preferences(std::string filePath);
    // Reads through `reader` instead of the file system (tests give files that fail).
    Preferences(std::string filePath, const Reader& reader);

    int getInt(const std::string& key) const;             // 0 when absent (or a text)
    std::string getString(const std::string& key) const;  // "" when absent (or an int)
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // A stamp of the values: it changes with every write, and no two stores share one. A
    // reader that keeps what it made of a value reads it again only when the stamp moved.
    uint64_t version() const { return version_; }
    // Writes pending values to storage. Every write is already stored; this makes sure.
    // False when they could not be stored (or the file is not to be written).
    bool save();

    // Called each time the values have reached the file (a browser page copies its files
    // into the browser's own storage then, so that a closed tab keeps them).
    void onStored(std::function<void()> hook) { onStored_ = std::move(hook); }

    const std::string& filePath() const { return path_; }
    // False once the file has been found unusable: the values then live in memory only.
    bool writesToFile() const { return !path_.empty() && !refused_; }
    size_t size() const { return values_.size(); }

    // Every stored value, by key in order: an integer or a text.
    struct Entry {
        std::string key;
        std::optional<int> number;  // set for an integer
        std::string text;           // the value of a text
        bool operator==(const Entry&) const = default;
    };
    std::vector<Entry> entries() const;

    // The default place: $XDG_DATA_HOME/brickfire/preferences (or ~/.local/share/...).
    static std::string defaultPath();

private:
    using Value = std::variant<int, std::string>;
    void load(const Reader& reader);
    void keepAside(const std::string& bytes);
    void refuse(const std::string& why);
    bool parse(const std::string& text);
    std::string serialise() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
    bool refused_ = false;  // the file is left alone; values stay in memory
    std::function<void()> onStored_;
    static uint64_t NextVersion();
    uint64_t version_ = NextVersion();
};

}  // namespace engine
