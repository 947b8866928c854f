#pragma once
// The player's own levels: named slots, and the levels to share (those exported for
// friends, and those received from them), kept as level files in the user's data folder,
// in "levels/" and "shared/" beside the preferences file, and the level being built in
// "draft/". A run whose preferences live in
// memory (headless runs, replays, tests) keeps its levels in memory too.
//
// A name is the player's, never a path: 1 to 24 characters, letters of any alphabet, digits,
// spaces, '-' and '_', not starting with a space; the file is the name and ".txt". Nothing but such
// files is ever read or written, so no name reaches outside its folder, and a symbolic link or
// anything else that is not a regular file is left alone.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace game {

class LevelShelf {
public:
    // The draft holds the one level being built, kept as it changes, so that a level is
    // never lost to a crash or a closed window before it was saved.
    enum class Part { Slots, Shared, Draft };

    static constexpr size_t kMaxNameLength = 24;               // characters
    static constexpr size_t kMaxFileBytes = size_t{64} << 10;  // a level is under 1 KiB
    static constexpr size_t kMaxFiles = 200;                   // listed in one part

    LevelShelf() = default;                       // in memory
    explicit LevelShelf(std::string dataFolder);  // "" is in memory too
    bool inMemory() const { return folder_.empty(); }

    // The names in `part`, sorted.
    std::vector<std::string> names(Part part) const;
    bool has(Part part, const std::string& name) const;
    // The file's text, or nothing with `problem` saying why it cannot be read.
    std::optional<std::string> read(Part part, const std::string& name, std::string& problem) const;
    // Stores `text` under `name`, replacing the file atomically. False with `problem`.
    bool write(Part part, const std::string& name, const std::string& text, std::string& problem);
    // Where `name` of `part` is kept, for the player: the file's path, or "shared/NAME.txt"
    // in memory.
    std::string where(Part part, const std::string& name) const;

    static bool IsName(std::string_view name);
    // A name made of a file's own name (its folder and ".txt" left out): characters a name
    // cannot hold become '_', and it is cut to the longest name. "Level" if nothing is left.
    static std::string NameFrom(std::string_view fileName);
    // `name` with `typed` added (engine::kErase takes the last character back), keeping to
    // what a name may hold.
    static std::string Typed(std::string name, std::string_view typed);

    // Every file as "levels/NAME.txt", "shared/NAME.txt" or "draft/NAME.txt" with its text: a
    // replay carries them, and puts them in a shelf in memory again.
    struct File {
        std::string path;
        std::string text;
        bool operator==(const File&) const = default;
    };
    std::vector<File> files() const;
    void stock(const std::vector<File>& files);

    // Called after each file has reached the folder (a browser page copies the folder into
    // the browser's own storage then, so that a closed tab keeps the level).
    void onWritten(std::function<void()> hook) { onWritten_ = std::move(hook); }

private:
    static std::string Relative(Part part, const std::string& name);
    std::string pathOf(Part part, const std::string& name) const;

    std::string folder_;
    std::map<std::string, std::string> memory_;  // by relative path
    std::function<void()> onWritten_;
};

// The run's shelf: beside the preferences of `world`, set up by the game's installation.
LevelShelf& Shelf();

}  // namespace game
