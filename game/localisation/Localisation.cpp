/*
 * Answers text lookups from a static map that is filled on first use. GetString and
 * GetCurrentLanguage trigger LoadLanguage, which empties the map and has ReadTable find, parse and
 * copy a table; a loaded flag and a failed flag keep later lookups from reading again. The state
 * is static and shared, so Install and the choice of language have to come before the first
 * lookup: choosing later changes CurrentLanguage but not the texts already read.
 */
#include "game/localisation/Localisation.h"

#include <pugixml.hpp>

#include <cctype>

#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/storage/Resources.h"
#include "game/localisation/StringTable.h"

namespace game {

Languages Localisation::CurrentLanguage = Languages::Undefined;
std::map<std::string, std::string> Localisation::Strings;
std::unique_ptr<pugi::xml_document> Localisation::LoadedLanguage;
bool Localisation::LanguageLoaded = false;
std::optional<std::string> Localisation::newbyLanguage;
std::unique_ptr<engine::Resources> Localisation::tables_;
bool Localisation::loadFailed_ = false;

namespace {

std::string TablePath(Languages language) {
    return "Localisation/" + std::string(LanguageName(language)) + ".xml";
}

}  // namespace

std::string Localisation::GetString(const std::string& key) {
    // Both flags are needed: after a failed load LanguageLoaded stays false, and without
    // loadFailed_ every further lookup would read and report the same table again.
    if (!LanguageLoaded && !loadFailed_) LoadLanguage();
    auto it = Strings.find(key);
    return it != Strings.end() ? it->second : kUnknownString;
}

Languages Localisation::GetCurrentLanguage() {
    if (!LanguageLoaded && !loadFailed_) LoadLanguage();
    return CurrentLanguage;
}

void Localisation::DetectLanguage() {
    engine::log::debug("DetectedLanguage");
}

void Localisation::LoadLanguage() {
    DetectLanguage();
    LoadedLanguage = std::make_unique<pugi::xml_document>();
    // ReadTable adds entries with emplace, which does not replace an existing key, so texts of an
    // earlier language would survive a reload without this.
    Strings.clear();
    LanguageLoaded = false;
    engine::log::debug("LoadLanguage");
    LanguageLoaded = ReadTable();
    loadFailed_ = !LanguageLoaded;
}

// Steps 3 to 5 of a load: find the table, parse it, take its entries up to the first fault.
bool Localisation::ReadTable() {
    if (!tables_) {
        engine::log::error("no string tables are installed: every text reads \"", kUnknownString,
                           "\"");
        return false;
    }
    std::string path = TablePath(CurrentLanguage);
    if (!tables_->exists(path)) {
        if (CurrentLanguage == Languages::Undefined)
            engine::log::warn(
                "a text was looked up before the language was chosen: the texts "
                "are English to the end of the run");
        else
            engine::log::info("no string table for ", LanguageName(CurrentLanguage),
                              ": the texts are English");
        // Only the path changes. If there is no Czech table, a Czech device shows English texts
        // while GetCurrentLanguage still returns Czech, and settings made for Czech still apply.
        path = TablePath(Languages::English);
    }
    if (!tables_->exists(path)) {
        engine::log::error("the string table ", tables_->root(), "/", path,
                           " is missing: every text reads \"", kUnknownString, "\"");
        return false;
    }
    newbyLanguage = tables_->loadText(path);
    if (!newbyLanguage) return false;  // unreadable: the resources said so
    StringTableRead read = ReadStringTable(*newbyLanguage, *LoadedLanguage);
    // The count covers all entries of a good table, but stops at the first fault of a bad one: if
    // the third element has no name, two entries are kept even when good ones follow.
    for (size_t i = 0; i < read.entriesBeforeFault; ++i)
        Strings.emplace(read.entries[i].key, read.entries[i].text);
    if (read.ok()) return true;
    // A read that is not ok has at least one fault, so front() is valid here.
    const StringTableFault& fault = read.faults.front();
    engine::log::error(tables_->root(), "/", path, ":", fault.line, ": ", fault.message,
                       "; the texts are those of the ", Strings.size(),
                       " entries before it, the others read \"", kUnknownString, "\"");
    return false;
}

Languages Localisation::LanguageForDevice(const std::string& code) {
    // The language part of a locale: its leading letters, in lower case.
    std::string language;
    // "pt_BR" stops at the underscore and gives "pt". An empty code gives an empty string, which
    // is not in the map and so ends as English.
    for (char c : code) {
        if (!std::isalpha(static_cast<unsigned char>(c))) break;
        language += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    static const std::map<std::string, Languages> kByCode = {
        {"ru", Languages::Russian}, {"uk", Languages::Ukrainian},  {"be", Languages::Russian},
        {"it", Languages::Italian}, {"pt", Languages::Portuguese}, {"cs", Languages::Czech},
        {"de", Languages::German},  {"es", Languages::Spanish},    {"fr", Languages::French},
        {"zh", Languages::Chinese},
    };
    auto it = kByCode.find(language);
    return it != kByCode.end() ? it->second : Languages::English;
}

Languages Localisation::ChooseDeviceLanguage(const engine::Device& device) {
    CurrentLanguage = LanguageForDevice(device.languageCode());
    engine::log::debug("the device's language \"", device.languageCode(), "\" reads ",
                       LanguageName(CurrentLanguage));
    return CurrentLanguage;
}

void Localisation::Install(const engine::Resources& resources) {
    // This has to come first: Reset also drops tables_, and would discard the new tables if it ran
    // after the assignment.
    Reset();
    tables_ = std::make_unique<engine::Resources>(resources);
}

void Localisation::Reset() {
    CurrentLanguage = Languages::Undefined;
    Strings.clear();
    LoadedLanguage.reset();
    LanguageLoaded = false;
    newbyLanguage.reset();
    tables_.reset();
    loadFailed_ = false;
}

}  // namespace game
