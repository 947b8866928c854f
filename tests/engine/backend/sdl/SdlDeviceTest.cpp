/*
 * Checks SdlDevice's language codes, cut from system locales, and its handling of vibration
 * requests when there is no pad.
 */
#include "engine/backend/sdl/SdlDevice.h"

#include <gtest/gtest.h>

#include "SoftwareTarget.h"
#include "engine/backend/sdl/SdlInput.h"

namespace {

using engine::SdlDevice;

TEST(SdlDevice, LanguageOfALocale) {
    // The part before an underscore or hyphen is kept in lower case; C, POSIX, empty and null all
    // fall back to en.
    const std::pair<const char*, const char*> cases[] = {
        {"en", "en"}, {"ru_RU", "ru"}, {"pt-BR", "pt"}, {"ZH", "zh"},    {"fil", "fil"},
        {"C", "en"},  {"POSIX", "en"}, {"", "en"},      {nullptr, "en"},
    };
    for (auto [locale, code] : cases)
        EXPECT_EQ(SdlDevice::languageOf(locale), code) << (locale ? locale : "null");
}

TEST(SdlDevice, TakesTheSystemsPreferredLanguage) {
    // Set before the device is made; the first locale listed wins.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, "de_AT,en_US");
    engine::SdlInput input;
    SdlDevice device(input);
    EXPECT_EQ(device.languageCode(), "de");
    // Clears the hint so that later tests do not inherit it.
    SDL_SetHint(SDL_HINT_PREFERRED_LOCALES, nullptr);
}

TEST(SdlDevice, VibrationWithoutAPadIsLoggedOnce) {
    engine::SdlInput input;
    SdlDevice device(input);
    enginetest::LogCapture log;
    device.vibrate(100);
    device.vibrate(100);
    EXPECT_EQ(log.count("vibration"), 1u);
    // Both requests are recorded even though only one is logged.
    EXPECT_EQ(device.vibrations, (std::vector<int>{100, 100}));
}

}  // namespace
