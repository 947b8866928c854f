#pragma once
// The preferences store: a persistent map from text keys to integer or text values.
// Reads of absent keys give 0 or the empty text. Every write is kept in a file of the
// user's data folder, which is replaced atomically (a temporary file is written, flushed
// to disk and renamed over the old one), so a crash leaves the old or the new values.
// A file that cannot be read is kept aside as a copy, and the store starts empty.

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

class Preferences {
public:
    Preferences() = default;  // in memory only
    explicit Preferences(std::string filePath);

    int getInt(const std::string& key) const;             // 0 when absent (or a text)
    std::string getString(const std::string& key) const;  // "" when absent (or an int)
    void setInt(const std::string& key, int value);
    void setString(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key) const { return values_.count(key) != 0; }
    // Writes pending values to storage. Every write is already stored; this makes sure.
    bool save();

    const std::string& filePath() const { return path_; }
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
    void load();
    bool parse(const std::string& text);
    std::string serialise() const;

    std::string path_;
    std::map<std::string, Value> values_;
    bool dirty_ = false;
};

}  // namespace engine
