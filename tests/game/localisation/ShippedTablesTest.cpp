// The game's own string tables as the build made them: one for every language a device can
// reach, each read without a fault, and every character of each with a glyph in the font
// that draws it.

#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <pugixml.hpp>

#include "engine/backend/sdl/FontFinder.h"
#include "engine/base/Utf8.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/StringTable.h"
#include "tests/support/StringTables.h"

namespace {

using game::Languages;
using game::Localisation;

constexpr const char* kDeviceCodes[] = {"en", "ru", "uk", "it", "pt", "cs", "de", "es", "fr", "zh"};

std::string TablePath(Languages language) {
    return std::string(BRICKFIRE_ASSET_DIR) + "/Localisation/" +
           std::string(game::LanguageName(language)) + ".xml";
}

std::vector<game::StringTableEntry> Entries(Languages language) {
    std::ifstream in(TablePath(language));
    std::stringstream text;
    text << in.rdbuf();
    pugi::xml_document document;
    return game::ReadStringTable(text.str(), document).entries;
}

TEST(ShippedTables, EveryLanguageADeviceCanReachHasItsOwnTable) {
    for (const char* code : kDeviceCodes) {
        Languages language = Localisation::LanguageForDevice(code);
        ASSERT_TRUE(std::filesystem::exists(TablePath(language))) << TablePath(language);
        testing_support::StringTables::UseTheGamesTables();
        Localisation::CurrentLanguage = language;
        Localisation::LoadLanguage();
        EXPECT_TRUE(Localisation::LanguageLoaded) << code;
        Localisation::Reset();
    }
}

// Latin and Cyrillic come from DejaVu Sans; Chinese characters, which it lacks, from
// WenQuanYi Micro Hei, the text renderer's fallback.
TEST(ShippedTables, EveryCharacterHasAGlyphInTheFontThatDrawsIt) {
    engine::FontFinder finder = engine::FontFinder::standard();
    std::optional<std::string> sansPath = finder.find("DejaVuSans.ttf");
    std::optional<std::string> cjkPath = finder.find("wqy-microhei.ttc");
    ASSERT_TRUE(sansPath && cjkPath) << "the game's fonts are not installed (scripts/setup)";
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    TTF_Font* sans = TTF_OpenFont(sansPath->c_str(), 16);
    TTF_Font* cjk = TTF_OpenFont(cjkPath->c_str(), 16);
    ASSERT_TRUE(sans && cjk) << TTF_GetError();
    for (const char* code : kDeviceCodes) {
        Languages language = Localisation::LanguageForDevice(code);
        for (const game::StringTableEntry& entry : Entries(language)) {
            for (size_t i = 0; i < entry.text.size();) {
                char32_t c = engine::utf8::Next(entry.text, i);
                if (c == U'\n') continue;
                bool drawn = TTF_GlyphIsProvided32(sans, c) ||
                             (language == Languages::Chinese && TTF_GlyphIsProvided32(cjk, c));
                EXPECT_TRUE(drawn) << game::LanguageName(language) << " \"" << entry.key
                                   << "\": no glyph for U+" << std::hex << static_cast<uint32_t>(c);
            }
        }
    }
    TTF_CloseFont(sans);
    TTF_CloseFont(cjk);
    TTF_Quit();
}

}  // namespace
