#pragma once
// The languages a device may report, numbered 0 to 41. A member's name is also the file name
// of its string table ("Localisation/English.xml"), so the names are spelled exactly so.

#include <string_view>

namespace game {

enum class Languages : int {
    Undefined,
    Unknown,
    Russian,
    Ukrainian,
    Belarusian,
    English,
    Italian,
    Spanish,
    French,
    German,
    Polish,
    Czech,
    Chinese,
    Japanese,
    Korean,
    Afrikaans,
    Arabic,
    Basque,
    Bulgarian,
    Catalan,
    Danish,
    Dutch,
    Estonian,
    Faroese,
    Finnish,
    Greek,
    Hebrew,
    Icelandic,
    Indonesian,
    Latvian,
    Lithuanian,
    Norwegian,
    Portuguese,
    Romanian,
    Slovak,
    Slovenian,
    Swedish,
    Thai,
    Turkish,
    Vietnamese,
    Hungarian,
    ChineseTraditional,
};

inline constexpr int kLanguageCount = 42;

// The member's name as it is spelled in the code ("ChineseTraditional"); "Undefined" for a
// value outside the enumeration.
std::string_view LanguageName(Languages language);

}  // namespace game
