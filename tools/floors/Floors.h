#pragma once
// The floors of the source tree and the check that keeps them: a file may include files of
// its own floor and of the floors below it, never of a floor above, except for the includes
// the table allows by name, each with its reason. The table (tools/floors/floors.txt) lists
// the floors from the ground up:
//
//     floor engine ground: engine/base
//     floor game: game/Game.h game/Game.cpp game/autoplay
//     allow game/world/Map.cpp -> game/combat/Wall.h: why it must reach up, for now
//
// A floor holds folders (with everything below them) and single files; where two entries
// cover a file, the longer one counts.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tools::floors {

struct Floor {
    std::string name;
    std::vector<std::string> paths;
};

struct Exception {
    std::string file;
    std::string include;
    std::string reason;
    int line = 0;  // of the table
};

struct Table {
    std::vector<Floor> floors;  // from the ground up
    std::vector<Exception> exceptions;
    // The floor of a path, counted from 0 at the ground; nothing when it is on none.
    std::optional<size_t> floorOf(std::string_view path) const;
    // The top folders the floors cover ("engine", "game", "app"): every source below them
    // must be on a floor.
    std::vector<std::string> roots() const;
};

// The table, or nothing with `error` naming the faulty line ("floors.txt:3: ...").
std::optional<Table> ParseTable(std::string_view text, const std::string& name, std::string& error);

struct Include {
    int line = 0;
    std::string path;  // as written between the quotes
};

struct Source {
    std::string path;  // from the top of the tree, with '/'
    std::vector<Include> includes;
};

// The quoted includes of a source text, with their lines.
std::vector<Include> IncludesOf(std::string_view text);

// The sources below the table's roots in the tree at `top` (.h and .cpp files).
std::vector<Source> ReadTree(const std::string& top, const Table& table);

// One line per fault: an include up the floors that the table does not allow, a source or
// an include on no floor, and an allowed include that is no longer made.
std::vector<std::string> Check(const Table& table, const std::vector<Source>& sources,
                               const std::string& tableName);

}  // namespace tools::floors
