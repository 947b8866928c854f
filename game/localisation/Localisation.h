#pragma once
// The game's texts by key, in the language chosen at start-up, with English as the fallback.
//
// The language is chosen from the device's (`ChooseDeviceLanguage`) before the first screen
// opens, and again, the same, by the splash screen. The table of that language, the resource
// "Localisation/<member of Languages>.xml", is read at the first lookup and kept for the rest
// of the process, even if the language changes later. A language without a table reads the
// English one; a key the table lacks reads "Unknown string".
//
// A table that cannot be read (not well-formed, a repeated key, an entry without "name", or
// no English table when one is needed) is reported once, with its file and line: the table
// stays not loaded, `Strings` keeps the entries read before the fault, and lookups answer
// from those without reading the table again.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "game/localisation/Languages.h"

namespace engine {
class Device;
class Resources;
}  // namespace engine

namespace pugi {
class xml_document;
}

namespace game {

class Localisation {
public:
    static constexpr const char* kUnknownString = "Unknown string";

    // The text of `key` in the current language's table (read first if need be).
    static std::string GetString(const std::string& key);
    // The current language, once the table has been read.
    static Languages GetCurrentLanguage();
    // Reads the table of the current language (English where it has none), whatever was
    // read before.
    static void LoadLanguage();
    // A line in the debug log, and nothing else: the language is chosen by the splash screen.
    static void DetectLanguage();

    // The language whose texts a device set to `code` shows: an ISO 639 code, upper or lower
    // case, with or without a region ("pt_BR", "zh-Hans"). Belarusian reads Russian; a
    // language without texts of its own, English.
    static Languages LanguageForDevice(const std::string& code);
    // Sets CurrentLanguage from the device's language (`--lang` overrides the system's).
    static Languages ChooseDeviceLanguage(const engine::Device& device);

    // Where the tables are read from. Also starts afresh, as a new process does: no table
    // read, the language Undefined. Installed by game::Install.
    static void Install(const engine::Resources& resources);
    // As at the start of a process, with no tables to read at all.
    static void Reset();

    static Languages CurrentLanguage;
    static std::map<std::string, std::string> Strings;          // key -> text
    static std::unique_ptr<pugi::xml_document> LoadedLanguage;  // the parsed table
    static bool LanguageLoaded;
    static std::optional<std::string> newbyLanguage;  // the table's source text, as read

private:
    static bool ReadTable();
    static std::unique_ptr<engine::Resources> tables_;
    static bool loadFailed_;  // the last load failed: lookups answer without reading again
};

}  // namespace game
