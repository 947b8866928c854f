/*
 * Parses a table of floors, collects the quoted includes of the source files and reports those
 * that climb from a lower floor to a higher one. A floor's index in the table is its height, so
 * the order of the floor lines decides the result. ParseTable must come first, since ReadTree
 * takes from the table the folders to walk, and Check then compares the sources with that table.
 * Parsing stops at the first error, while Check gathers its faults in a list.
 */
#include "tools/floors/Floors.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace tools::floors {

namespace {

// The result is a view into the caller's text, which must outlive it. A carriage return is cut
// only at the end, so lines with Windows endings parse like others.
std::string_view Trim(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
        s.remove_suffix(1);
    return s;
}

std::vector<std::string> Words(std::string_view s) {
    std::vector<std::string> out;
    std::istringstream in{std::string(s)};
    for (std::string w; in >> w;)
        out.push_back(w);
    return out;
}

// The slash test keeps an entry from matching half a name: "engine/base" covers
// "engine/base/Log.h" but not "engine/baseline.h".
bool Covers(std::string_view entry, std::string_view path) {
    return path == entry ||
           (path.size() > entry.size() && path.starts_with(entry) && path[entry.size()] == '/');
}

// Without a slash, find gives npos and the whole path comes back, so a bare "Log.h" is its own top
// folder.
std::string_view TopFolder(std::string_view path) {
    return path.substr(0, path.find('/'));
}

// "floor NAME: PATH..." without its keyword.
std::optional<std::string> AddFloor(Table& table, std::string_view rest) {
    const size_t colon = rest.find(':');
    const std::string name(Trim(rest.substr(0, colon)));
    if (colon == std::string_view::npos || name.empty() || Words(rest.substr(colon + 1)).empty())
        return "a floor is written \"floor NAME: PATH...\"";
    for (const Floor& f : table.floors)
        if (f.name == name) return "floor \"" + name + "\" is listed twice";
    Floor floor{name, Words(rest.substr(colon + 1))};
    // Covers expects the slash right after the entry, so "game/world/" must be stored as
    // "game/world" to match the files below it.
    for (std::string& p : floor.paths)
        while (p.size() > 1 && p.back() == '/')
            p.pop_back();
    for (const std::string& p : floor.paths)
        for (const Floor& f : table.floors)
            if (std::find(f.paths.begin(), f.paths.end(), p) != f.paths.end())
                return p + " is already on floor \"" + f.name + "\"";
    table.floors.push_back(std::move(floor));
    return std::nullopt;
}

// "allow FILE -> INCLUDE: REASON" without its keyword.
std::optional<std::string> AddException(Table& table, std::string_view rest, int line) {
    const size_t arrow = rest.find("->");
    // The search starts at the arrow, so a colon in the file name is not taken for the one before
    // the reason, and later colons stay part of the reason.
    const size_t colon = rest.find(':', arrow == std::string_view::npos ? 0 : arrow);
    if (arrow == std::string_view::npos || colon == std::string_view::npos)
        return "an allowed include is written \"allow FILE -> INCLUDE: REASON\"";
    Exception e{std::string(Trim(rest.substr(0, arrow))),
                std::string(Trim(rest.substr(arrow + 2, colon - arrow - 2))),
                std::string(Trim(rest.substr(colon + 1))), line};
    if (e.file.empty() || e.include.empty())
        return "an allowed include is written \"allow FILE -> INCLUDE: REASON\"";
    if (e.reason.empty())
        return "the allowed include " + e.file + " -> " + e.include + " has no reason";
    table.exceptions.push_back(std::move(e));
    return std::nullopt;
}

// Both names must match exactly; a folder does not stand for its files. The pointer refers into
// the table, and Check uses it as the exception's identity.
const Exception* Allowed(const Table& table, const std::string& file, const std::string& include) {
    for (const Exception& e : table.exceptions)
        if (e.file == file && e.include == include) return &e;
    return nullptr;
}

}  // namespace

// With "game" on floor 1 and "game/Game.h" on floor 0, the path "game/Game.h" matches both, and
// the longer entry puts it on floor 0 whatever the order of the floors.
std::optional<size_t> Table::floorOf(std::string_view path) const {
    std::optional<size_t> found;
    size_t longest = 0;
    for (size_t i = 0; i < floors.size(); ++i)
        for (const std::string& entry : floors[i].paths)
            if (Covers(entry, path) && entry.size() > longest) {
                found = i;
                longest = entry.size();
            }
    return found;
}

// Each top folder is kept once, in order of first appearance, so ReadTree does not walk a folder
// twice.
std::vector<std::string> Table::roots() const {
    std::vector<std::string> out;
    for (const Floor& f : floors)
        for (const std::string& p : f.paths) {
            std::string top(TopFolder(p));
            if (std::find(out.begin(), out.end(), top) == out.end()) out.push_back(top);
        }
    return out;
}

std::optional<Table> ParseTable(std::string_view text, const std::string& name,
                                std::string& error) {
    Table table;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        // Blank and comment lines count too, so the number in a message matches the line in the
        // file.
        ++number;
        std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        const size_t space = line.find_first_of(" \t");
        const std::string_view keyword = line.substr(0, space);
        const std::string_view rest = space == std::string_view::npos ? "" : line.substr(space);
        std::optional<std::string> fault;
        if (keyword == "floor")
            fault = AddFloor(table, rest);
        else if (keyword == "allow")
            fault = AddException(table, rest, number);
        else
            fault = "the table holds \"floor\" and \"allow\" lines only";
        if (fault) {
            error = name + ":" + std::to_string(number) + ": " + *fault;
            return std::nullopt;
        }
    }
    if (table.floors.empty()) {
        error = name + ": no floors";
        return std::nullopt;
    }
    return table;
}

// Works line by line on the plain text without running the preprocessor, so an include in an
// inactive #if branch is found as well. Includes in angle brackets are left out.
std::vector<Include> IncludesOf(std::string_view text) {
    std::vector<Include> out;
    std::istringstream in{std::string(text)};
    int number = 0;
    for (std::string raw; std::getline(in, raw);) {
        ++number;
        std::string_view line = Trim(raw);
        if (!line.starts_with('#')) continue;
        line = Trim(line.substr(1));
        if (!line.starts_with("include")) continue;
        line = Trim(line.substr(7));
        if (!line.starts_with('"')) continue;
        const size_t end = line.find('"', 1);
        if (end != std::string_view::npos)
            out.push_back({number, std::string(line.substr(1, end - 1))});
    }
    return out;
}

std::vector<Source> ReadTree(const std::string& top, const Table& table) {
    namespace fs = std::filesystem;
    std::vector<Source> out;
    for (const std::string& root : table.roots()) {
        std::error_code ec;
        // A root that is a single file or does not exist is passed over.
        if (!fs::is_directory(fs::path(top) / root, ec)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(top) / root, ec)) {
            const fs::path& p = entry.path();
            if (!entry.is_regular_file() || (p.extension() != ".h" && p.extension() != ".cpp"))
                continue;
            std::ifstream file(p);
            std::ostringstream text;
            text << file.rdbuf();
            out.push_back({fs::relative(p, top).generic_string(), IncludesOf(text.str())});
        }
    }
    // Directory order is unspecified; sorting gives the faults the same order on every run.
    std::sort(out.begin(), out.end(),
              [](const Source& a, const Source& b) { return a.path < b.path; });
    return out;
}

std::vector<std::string> Check(const Table& table, const std::vector<Source>& sources,
                               const std::string& tableName) {
    std::vector<std::string> faults;
    const std::vector<std::string> roots = table.roots();
    std::set<const Exception*> used;
    for (const Source& source : sources) {
        const std::optional<size_t> own = table.floorOf(source.path);
        if (!own) {
            faults.push_back(source.path + ": on no floor; add its folder to " + tableName);
            // Without a floor of its own the source has nothing to compare with, so its includes
            // are not looked at, and an exception naming it counts as unused below.
            continue;
        }
        for (const Include& inc : source.includes) {
            // An include whose first folder is no root, such as a library header in quotes, lies
            // outside the table and is ignored.
            if (std::find(roots.begin(), roots.end(), TopFolder(inc.path)) == roots.end()) continue;
            const std::string where =
                source.path + ":" + std::to_string(inc.line) + ": includes \"" + inc.path + "\"";
            const std::optional<size_t> theirs = table.floorOf(inc.path);
            if (!theirs) {
                faults.push_back(where + ", which is on no floor");
            } else if (*theirs > *own) {
                // A larger index is a higher floor; the same floor or a lower one passes. Only an
                // exception met here counts as used, so one for a downward include is reported
                // below.
                if (const Exception* e = Allowed(table, source.path, inc.path))
                    used.insert(e);
                else
                    faults.push_back(where + ": floor \"" + table.floors[*own].name +
                                     "\" may not include floor \"" + table.floors[*theirs].name +
                                     "\", which is above it");
            }
        }
    }
    for (const Exception& e : table.exceptions)
        if (!used.count(&e))
            faults.push_back(tableName + ":" + std::to_string(e.line) + ": " + e.file + " -> " +
                             e.include +
                             " is allowed, but no such include runs up the floors; "
                             "remove the line");
    return faults;
}

}  // namespace tools::floors
