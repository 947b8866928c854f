#pragma once
// The game's texts by key, in the language chosen at start-up, with English as the fallback.
// (For now a stand-in: every key reads as itself until the string tables arrive.)

#include <string>

#include "game/localisation/Languages.h"

namespace game {

class Localisation {
public:
    // The text of `key` in the current language's table.
    static std::string GetString(const std::string& key);
    static Languages GetCurrentLanguage();

    static Languages CurrentLanguage;
};

}  // namespace game
