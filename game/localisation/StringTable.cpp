/*
 * Turns XML source into a list of entries and a list of faults. ReadStringTable parses the source
 * and passes each child of the top-level nodes to a TableReader, which files it as an entry or as
 * a fault and carries on, so one pass collects the faults of a whole well-formed table. Line
 * numbers are counted from byte offsets, so the reader needs the same source text that was parsed.
 */
#include "game/localisation/StringTable.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cctype>
#include <unordered_map>

namespace game {

namespace {

// All the text inside `node`, in document order.
void AppendInnerText(const pugi::xml_node& node, std::string& out) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata)
            out += child.value();
        else if (child.type() == pugi::node_element)
            AppendInnerText(child, out);
    }
}

class TableReader {
public:
    TableReader(std::string_view source, StringTableRead& read) : source_(source), read_(read) {}

    void readEntry(const pugi::xml_node& node) {
        int line = LineOf(node);
        pugi::xml_attribute name = node.attribute("name");
        // The type is tested before the name because a text node has no attributes and would
        // otherwise be reported as an element without a name.
        if (node.type() != pugi::node_element) {
            fault(line, "", "text outside an entry: each entry is an element with a \"name\"");
        } else if (!name) {
            fault(line, "", std::string("element <") + node.name() + "> has no \"name\"");
        } else if (auto first = lines_.find(name.value()); first != lines_.end()) {
            fault(line, name.value(),
                  "key \"" + std::string(name.value()) + "\" is repeated (first on line " +
                      std::to_string(first->second) + ")");
        } else {
            // Only accepted entries are recorded, so a third occurrence of a key still names the
            // line of the first.
            lines_.emplace(name.value(), line);
            StringTableEntry entry{name.value(), {}, line};
            AppendInnerText(node, entry.text);
            read_.entries.push_back(std::move(entry));
        }
    }

private:
    // A text node starts with the line break and indent before its first character.
    int LineOf(const pugi::xml_node& node) const {
        std::ptrdiff_t at = node.offset_debug();
        if (node.type() != pugi::node_element)
            while (at >= 0 && at < std::ssize(source_) &&
                   std::isspace(static_cast<unsigned char>(source_[static_cast<size_t>(at)])))
                ++at;
        return LineAt(source_, at);
    }

    void fault(int line, std::string key, std::string message) {
        // Only the first fault fixes the count, while later good entries are still added: good,
        // good, fault, good leaves a count of 2 and three entries.
        if (read_.faults.empty()) read_.entriesBeforeFault = read_.entries.size();
        read_.faults.push_back({line, std::move(key), std::move(message)});
    }

    std::string_view source_;
    StringTableRead& read_;
    std::unordered_map<std::string, int> lines_;  // key -> line of its entry
};

}  // namespace

int LineAt(std::string_view source, std::ptrdiff_t offset) {
    // A negative offset means the position is unknown; 0 cannot be mistaken for a real line, as
    // those start at 1.
    if (offset < 0) return 0;
    auto end = source.begin() + std::min<std::ptrdiff_t>(offset, std::ssize(source));
    return 1 + static_cast<int>(std::count(source.begin(), end, '\n'));
}

StringTableRead ReadStringTable(std::string_view source, pugi::xml_document& document) {
    StringTableRead read;
    // Comments and processing instructions are left out by the parser: they are markup, not
    // entries, wherever they stand.
    pugi::xml_parse_result parsed = document.load_buffer(source.data(), source.size(),
                                                         pugi::parse_default, pugi::encoding_utf8);
    if (!parsed) {
        read.wellFormed = false;
        read.faults.push_back({LineAt(source, parsed.offset), "",
                               std::string("not well-formed XML: ") + parsed.description()});
        // The count of entries before the fault stays 0, so a caller that copies that many takes
        // nothing.
        return read;
    }
    TableReader reader(source, read);
    for (const pugi::xml_node& top : document.children())
        for (const pugi::xml_node& node : top.children())
            reader.readEntry(node);
    // With no fault to fix the count, it is the whole list, so callers can use it in either case.
    if (read.faults.empty()) read.entriesBeforeFault = read.entries.size();
    return read;
}

}  // namespace game
