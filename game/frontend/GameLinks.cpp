/*
 * Turns the settings text into the three addresses. Load reads the file and passes its text to
 * Parse, which gathers pairs of name and value, checks each address through Address and joins the
 * package identifier to the two store addresses. A failure is logged and leaves the link empty, so
 * callers need only test for an empty string.
 */
#include "game/frontend/GameLinks.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/storage/Resources.h"

namespace game {

namespace {

constexpr const char* kFile = "Data/links.txt";

bool StartsWith(const std::string& s, const std::string& prefix) {
    // The text must go on after the prefix: a scheme alone is refused.
    return s.rfind(prefix, 0) == 0 && s.size() > prefix.size();
}

// Letters, digits, dots and underscores, as store package names are.
bool IsPackage(const std::string& s) {
    // The character is taken as unsigned because std::isalnum is undefined for negative values
    // other than EOF.
    return !s.empty() && std::all_of(s.begin(), s.end(), [](unsigned char c) {
        return std::isalnum(c) || c == '.' || c == '_';
    });
}

// The value of `name` if it starts with `scheme`, else "" and a log line.
std::string Address(const std::map<std::string, std::string>& settings, const std::string& name,
                    const std::string& scheme) {
    auto it = settings.find(name);
    if (it == settings.end()) {
        engine::log::error(kFile, ": no \"", name, "\" address; that link opens nothing");
        return {};
    }
    if (!StartsWith(it->second, scheme)) {
        engine::log::error(kFile, ": \"", name, "\" must be an address starting with ", scheme,
                           ", not \"", it->second, "\"; that link opens nothing");
        return {};
    }
    return it->second;
}

}  // namespace

GameLinks GameLinks::Parse(const std::string& text) {
    std::map<std::string, std::string> settings;
    std::istringstream in(text);
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        std::istringstream words(line);
        std::string name, value, extra;
        // Blank lines and lines whose first word begins with # are skipped; a # after the value
        // counts as an extra word and drops the line.
        if (!(words >> name) || name.front() == '#') continue;
        if (!(words >> value) || (words >> extra)) {
            engine::log::error(kFile, ":", number, ": expected a name and one value");
            continue;
        }
        // A name given twice keeps its last value.
        settings[name] = value;
    }
    GameLinks links;
    links.privacyPolicy = Address(settings, "privacy_policy", "https://");
    std::string package = settings.count("package") ? settings["package"] : "";
    if (!IsPackage(package)) {
        engine::log::error(kFile, ": the package identifier \"", package,
                           "\" is missing or not letters, digits and dots; the store links "
                           "open nothing");
        // The privacy policy set above is kept; only the store links depend on the package.
        return links;
    }
    if (std::string app = Address(settings, "store_app", "market://"); !app.empty())
        links.storeApp = app + package;
    if (std::string web = Address(settings, "store_web", "https://"); !web.empty())
        links.storeWeb = web + package;
    return links;
}

GameLinks GameLinks::Load(const engine::Resources& resources) {
    std::optional<std::string> text = resources.loadText(kFile);
    if (!text) {
        engine::log::error(kFile, " is missing: the privacy policy and store links open nothing");
        return {};
    }
    return Parse(*text);
}

}  // namespace game
