/*
 * Compares a string table's XML with the game's list of text keys and returns each problem as a
 * SourceError. checkFile reads the file and hands its text to check, which lists the reader's
 * faults first and then, for well-formed XML, the wanted keys that have no entry.
 */
#include "tools/content/StringTableCheck.h"

#include <pugixml.hpp>

#include <set>

#include "game/localisation/StringTable.h"
#include "game/localisation/TextKeys.h"

namespace tools {

namespace {

// The line of the first top-level element: where the missing entries belong.
int RootLine(std::string_view source, const pugi::xml_document& document) {
    // source must be the text the document was parsed from, as the offset counts into it. A
    // document without a root element gives 0, which puts the whole file at fault.
    pugi::xml_node root = document.document_element();
    return root ? game::LineAt(source, root.offset_debug()) : 0;
}

std::string Quoted(std::string_view text) {
    return "\"" + std::string(text) + "\"";
}

}  // namespace

std::vector<engine::SourceError> StringTableCheck::checkFile(const std::string& file) {
    engine::SourceError error;
    std::optional<std::string> source = engine::ReadSourceFile(file, error);
    // An unreadable file yields this one problem and skips the checks.
    if (!source) return {error};
    return check(file, *source);
}

std::vector<engine::SourceError> StringTableCheck::check(const std::string& file,
                                                         std::string_view source) {
    pugi::xml_document document;
    game::StringTableRead read = game::ReadStringTable(source, document);
    std::vector<engine::SourceError> problems;
    for (const game::StringTableFault& fault : read.faults)
        problems.push_back({file, fault.line, 0, fault.message});
    if (!read.wellFormed) return problems;  // nothing more can be said of it
    std::set<std::string, std::less<>> keys;
    for (const game::StringTableEntry& entry : read.entries)
        keys.insert(entry.key);
    for (const game::text::TextKey& wanted : game::text::kTextKeys) {
        if (keys.contains(wanted.key)) continue;
        problems.push_back(
            {file, RootLine(source, document), 0,
             "key " + Quoted(wanted.key) + " is missing (" + std::string(wanted.shownIn) + ")"});
    }
    return problems;
}

}  // namespace tools
