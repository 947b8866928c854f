/*
 * Maps a language's number to its name through a table kept in the order of the enumeration.
 */
#include "game/localisation/Languages.h"

#include <array>

namespace game {

namespace {
// Position is the only link to the enumeration: "English" is entry 5 because Languages::English is
// 5, and a name out of place would open another language's table.
constexpr std::array<std::string_view, kLanguageCount> kNames = {
    "Undefined",  "Unknown",   "Russian",    "Ukrainian",  "Belarusian", "English",
    "Italian",    "Spanish",   "French",     "German",     "Polish",     "Czech",
    "Chinese",    "Japanese",  "Korean",     "Afrikaans",  "Arabic",     "Basque",
    "Bulgarian",  "Catalan",   "Danish",     "Dutch",      "Estonian",   "Faroese",
    "Finnish",    "Greek",     "Hebrew",     "Icelandic",  "Indonesian", "Latvian",
    "Lithuanian", "Norwegian", "Portuguese", "Romanian",   "Slovak",     "Slovenian",
    "Swedish",    "Thai",      "Turkish",    "Vietnamese", "Hungarian",  "ChineseTraditional",
};
// Ties the last member to the count; the order of the names is not checked by it.
static_assert(static_cast<int>(Languages::ChineseTraditional) == kLanguageCount - 1,
              "one name for every member");
}  // namespace

std::string_view LanguageName(Languages language) {
    // A negative value becomes a huge size_t, so the single comparison below rejects both ends of
    // the range.
    auto index = static_cast<size_t>(language);
    return index < kNames.size() ? kNames[index] : kNames[0];
}

}  // namespace game
