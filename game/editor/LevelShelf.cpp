/*
 * Stores level texts by part and name, either in a map or as files under the data folder, with the
 * same relative path, such as "levels/NAME.txt", as the key or the file's place. IsName() is the
 * gate: has(), read() and write() check it before they build a path, and names() lists only files
 * that pass it. Typed() and NameFrom() produce names that fit the same rule. files() and stock()
 * turn a shelf into a list and back.
 */
#include "game/editor/LevelShelf.h"

#include <algorithm>
#include <filesystem>

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"
#include "engine/storage/FileReader.h"
#include "engine/storage/FileWriter.h"

namespace game {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kExtension = ".txt";

// Letters of any alphabet (every character past ASCII that is not a control), digits,
// spaces, '-' and '_'. Nothing that means something to a file system: no '/', '\\', '.',
// ':' or control character.
bool NameCharacter(char32_t c) {
    // Starting at 0xA0 leaves out the controls from 0x80 to 0x9F. The range from 0x2028 to 0x202E
    // holds line separators and marks that change the direction of text, and 0xFEFF is the byte
    // order mark, which is invisible.
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == ' ' ||
           c == '-' || c == '_' ||
           (c >= 0xA0 && c != engine::utf8::kReplacement && !(c >= 0x2028 && c <= 0x202E) &&
            c != 0xFEFF);
}

// The characters of `text`, each with its bytes; a broken sequence reads as U+FFFD, which
// no name holds.
template <class F>
void ForEachCharacter(std::string_view text, F&& f) {
    // Next() moves i past the character it reads, so the bytes from start to i are that
    // character's own.
    for (size_t i = 0; i < text.size();) {
        const size_t start = i;
        const char32_t c = engine::utf8::Next(text, i);
        f(c, text.substr(start, i - start));
    }
}

const char* FolderOf(LevelShelf::Part part) {
    switch (part) {
        case LevelShelf::Part::Slots:
            return "levels";
        case LevelShelf::Part::Shared:
            return "shared";
        case LevelShelf::Part::Draft:
            return "draft";
    }
    return "levels";
}

// "NAME" of "NAME.txt", if NAME is a name.
std::optional<std::string> NameOfFile(const std::string& file) {
    // The name must have at least one character: ".txt" alone is refused, "A.txt" gives "A". The
    // match is exact, so "A.TXT" is refused too.
    if (file.size() <= kExtension.size() ||
        file.compare(file.size() - kExtension.size(), kExtension.size(), kExtension) != 0)
        return std::nullopt;
    std::string name = file.substr(0, file.size() - kExtension.size());
    if (!LevelShelf::IsName(name)) return std::nullopt;
    return name;
}

}  // namespace

LevelShelf::LevelShelf(std::string dataFolder) : folder_(std::move(dataFolder)) {
}

bool LevelShelf::IsName(std::string_view name) {
    if (name.empty() || name.front() == ' ') return false;
    size_t count = 0;
    bool good = true;
    ForEachCharacter(name, [&](char32_t c, std::string_view) {
        good = good && NameCharacter(c);
        ++count;
    });
    // The limit counts characters, not bytes: 24 letters of two bytes each make 48 bytes and still
    // pass.
    return good && count <= kMaxNameLength;
}

std::string LevelShelf::Typed(std::string name, std::string_view typed) {
    ForEachCharacter(typed, [&](char32_t c, std::string_view bytes) {
        // Erasing is handled before the name check, since the erase code is not something a name
        // may hold.
        if (c == static_cast<char32_t>(engine::kErase)) {
            // The last character, all its bytes.
            while (!name.empty() && (static_cast<unsigned char>(name.back()) & 0xC0) == 0x80)
                name.pop_back();
            if (!name.empty()) name.pop_back();
            return;
        }
        std::string longer = name + std::string(bytes);
        // Each character is judged alone: one that is not allowed, a leading space or a 25th
        // character is dropped, and those after it are still tried.
        if (IsName(longer)) name = std::move(longer);
    });
    return name;
}

std::string LevelShelf::NameFrom(std::string_view fileName) {
    // With no slash found, npos + 1 wraps to 0 and the whole text is kept. Both kinds of slash
    // count on every platform.
    std::string_view base = fileName.substr(fileName.find_last_of("/\\") + 1);
    if (base.size() > kExtension.size() &&
        base.substr(base.size() - kExtension.size()) == kExtension)
        base.remove_suffix(kExtension.size());
    std::string name;
    size_t count = 0;
    ForEachCharacter(base, [&](char32_t c, std::string_view bytes) {
        // Leading spaces are skipped without counting towards the length. "a/ b?.txt" becomes
        // "b_".
        if (count == kMaxNameLength || (name.empty() && c == ' ')) return;
        name += NameCharacter(c) ? std::string(bytes) : "_";
        ++count;
    });
    return name.empty() ? "Level" : name;
}

std::string LevelShelf::Relative(Part part, const std::string& name) {
    // Does not check the name; a caller that opens or stores anything must have passed it through
    // IsName() first.
    return std::string(FolderOf(part)) + "/" + name + std::string(kExtension);
}

std::string LevelShelf::pathOf(Part part, const std::string& name) const {
    return (fs::path(folder_) / Relative(part, name)).string();
}

std::string LevelShelf::where(Part part, const std::string& name) const {
    return inMemory() ? Relative(part, name) : pathOf(part, name);
}

std::vector<std::string> LevelShelf::names(Part part) const {
    std::vector<std::string> found;
    if (inMemory()) {
        const std::string prefix = std::string(FolderOf(part)) + "/";
        // The prefix includes the slash, so a key matches only its own part's folder.
        for (const auto& [path, text] : memory_)
            if (path.rfind(prefix, 0) == 0)
                if (auto name = NameOfFile(path.substr(prefix.size()))) found.push_back(*name);
    } else {
        std::error_code ec;
        // A folder that is missing or cannot be opened sets ec, and the list is empty rather than
        // an error. The limit applies in the order the folder gives its entries, before sorting.
        for (fs::directory_iterator it(fs::path(folder_) / FolderOf(part), ec), end;
             !ec && it != end && found.size() < kMaxFiles; it.increment(ec)) {
            // symlink_status() looks at the entry itself, so a link to a regular file is passed
            // over as well.
            if (it->symlink_status(ec).type() != fs::file_type::regular) continue;
            if (auto name = NameOfFile(it->path().filename().string())) found.push_back(*name);
        }
    }
    std::sort(found.begin(), found.end());
    return found;
}

bool LevelShelf::has(Part part, const std::string& name) const {
    if (!IsName(name)) return false;
    if (inMemory()) return memory_.count(Relative(part, name)) != 0;
    std::error_code ec;
    // Agrees with names() and read() in not following a link; a failed lookup counts as not there.
    return fs::symlink_status(pathOf(part, name), ec).type() == fs::file_type::regular;
}

std::optional<std::string> LevelShelf::read(Part part, const std::string& name,
                                            std::string& problem) const {
    if (!IsName(name)) {
        problem = "\"" + name + "\" is not a level's name";
        return std::nullopt;
    }
    if (inMemory()) {
        auto it = memory_.find(Relative(part, name));
        if (it == memory_.end()) {
            problem = Relative(part, name) + " is not there";
            return std::nullopt;
        }
        return it->second;
    }
    // The size limit and the refusal of links are enforced as the file is read, so an earlier
    // has() is not needed.
    engine::FileContents file =
        engine::ReadRegularFile(pathOf(part, name), kMaxFileBytes, engine::Links::Refuse);
    if (file.status != engine::FileStatus::Read) {
        problem = pathOf(part, name) + " cannot be read: it " + file.problem;
        return std::nullopt;
    }
    return std::move(file.bytes);
}

bool LevelShelf::write(Part part, const std::string& name, const std::string& text,
                       std::string& problem) {
    if (!IsName(name)) {
        problem = "\"" + name + "\" is not a level's name";
        return false;
    }
    if (inMemory()) {
        memory_[Relative(part, name)] = text;
        return true;
    }
    engine::FileWrite written = engine::ReplaceFile(pathOf(part, name), text);
    if (written.status == engine::WriteStatus::Written) {
        // Runs only after a successful write to the folder; the branch for memory returns before
        // it.
        if (onWritten_) onWritten_();
        return true;
    }
    problem = pathOf(part, name) + " cannot be written: " + written.problem;
    return false;
}

std::vector<LevelShelf::File> LevelShelf::files() const {
    std::vector<File> all;
    for (Part part : {Part::Slots, Part::Shared, Part::Draft})
        for (const std::string& name : names(part)) {
            std::string problem;
            // A file that cannot be read is left out, and its problem is dropped.
            if (auto text = read(part, name, problem)) all.push_back({Relative(part, name), *text});
        }
    return all;
}

void LevelShelf::stock(const std::vector<File>& files) {
    if (!inMemory()) return;  // a replay never writes into the player's folder
    for (const File& file : files)
        for (Part part : {Part::Slots, Part::Shared, Part::Draft}) {
            const std::string prefix = std::string(FolderOf(part)) + "/";
            // A path that starts with none of the three folders, or whose file name is not a valid
            // one, is skipped without a message. "shared/Fort.txt" goes to Shared as "Fort".
            if (file.path.rfind(prefix, 0) != 0) continue;
            if (auto name = NameOfFile(file.path.substr(prefix.size()))) {
                std::string problem;
                write(part, *name, file.text, problem);
            }
        }
}

LevelShelf& Shelf() {
    // Starts in memory; callers share this one object, so assigning to it replaces the shelf for
    // all of them.
    static LevelShelf shelf;
    return shelf;
}

}  // namespace game
