#pragma once
// Reading a string table: an XML document whose root element holds one child element per
// text, `<string name="Key">Text</string>`. The element's own name plays no part; its text
// is everything inside it with the markup removed and the references resolved
// (`<s name="a">Fire <b>now</b>&#33;</s>` reads "Fire now!"). Keys are exact and each
// occurs once. The game and the build's table checker read tables through this one reader.

#include <string>
#include <string_view>
#include <vector>

namespace pugi {
class xml_document;
}

namespace game {

struct StringTableEntry {
    std::string key;
    std::string text;
    int line = 0;  // 1-based line of the entry in the source
};

struct StringTableFault {
    int line = 0;     // 1-based line of the source
    std::string key;  // the entry's key, empty where there is none
    std::string message;
};

struct StringTableRead {
    // Every good entry in document order; a repeated key is kept at its first place only.
    std::vector<StringTableEntry> entries;
    // Every fault in document order: the document is not well-formed (then there are no
    // entries), an entry has no "name", or a key is repeated.
    std::vector<StringTableFault> faults;
    // How many of `entries` come before the first fault: what a reader that stops at the
    // first fault keeps.
    size_t entriesBeforeFault = 0;
    bool wellFormed = true;

    bool ok() const { return faults.empty(); }
};

// Parses `source` into `document` and reads its entries.
StringTableRead ReadStringTable(std::string_view source, pugi::xml_document& document);

// The 1-based line of byte `offset` of `source`.
int LineAt(std::string_view source, std::ptrdiff_t offset);

}  // namespace game
