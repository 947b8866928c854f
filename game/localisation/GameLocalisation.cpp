/*
 * Fills the in-game menu's texts at creation, looking up keys in the string table and handing the
 * results to ShowText. The switch captions depend on stored preferences, and two of those steps do
 * more than show text: the sound step sets the master volume, and the big-buttons step writes its
 * preference back. The world title depends on the shared current world.
 */
#include "game/localisation/GameLocalisation.h"

#include "engine/audio/Audio.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedTexts.h"
#include "game/localisation/TextKeys.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

// The stored switches: "00" is off, and every other value (an absent key too) is on.
constexpr const char* kSoundPref = "Sound";
constexpr const char* kVibroPref = "Vibro";
constexpr const char* kButtonsPref = "Buttons";
constexpr const char* kOff = "00";
constexpr const char* kOn = "01";

std::string L(const char* key) {
    return Localisation::GetString(key);
}

}  // namespace

void GameLocalisation::onCreate() {
    ShowSound();
    // Only the caption depends on this value here; unlike the sound, the vibration state is shown
    // but not applied.
    bool vibrationOn = world().prefs().getString(kVibroPref) != kOff;
    ShowText(Vibro, SwitchText(text::Key("Vibro"), vibrationOn));
    ShowWorldTitle();
    ShowText(Menu, L(text::Key("Menu")));
    ShowText(Continue, L(text::Key("Resume")));
    ShowText(PlayAgain, L(text::Key("PlayAgain")));
    ShowText(SelectLevel, L(text::Key("SelectLevel")));
    ShowText(CloseGame, L(text::Key("CloseGame")));
    ShowText(changeWorld, L(text::Key("SelectAnotherWorld")));
    ShowText(AreUSure, L(text::Key("ExitToMenu")));
    ShowText(Yes, L(text::Key("Yes")));
    ShowText(No, L(text::Key("No")));
    // The question reuses the menu entry's key and gets its mark here, so a table entry that ended
    // in one would show it twice.
    ShowText(PlayAgainSure, L(text::Key("PlayAgain")) + "?");
    ShowText(YesPlayAgain, L(text::Key("Yes")));
    ShowText(NoPlayAgain, L(text::Key("No")));
    ShowBigButtons();
}

void GameLocalisation::ShowSound() {
    bool on = world().prefs().getString(kSoundPref) != kOff;
    ShowText(Sound, SwitchText(text::Key("Sound"), on));
    world().audio().setMasterVolume(on ? 1.f : 0.f);
}

void GameLocalisation::ShowWorldTitle() {
    static constexpr const char* kTitles[] = {text::Key("ClassicLevels"), text::Key("Bonus1"),
                                              text::Key("Bonus2"), text::Key("Bonus3"),
                                              text::Key("Bonus4")};
    // The world is an optional string: an empty one equals none of "1" to "5", so the title keeps
    // its text. For "3" the match is at i = 2, which shows Bonus2.
    const std::optional<std::string>& w = shared().currWorld;
    for (int i = 0; i < 5; ++i)
        if (w == std::to_string(i + 1)) ShowText(currWorld, L(kTitles[i]));
}

// The layout itself follows the stored value elsewhere (at level start and by the switch).
void GameLocalisation::ShowBigButtons() {
    bool on = world().prefs().getString(kButtonsPref) != kOff;
    ShowText(bigButtons, SwitchText(text::Key("bigButtons"), on));
    // An absent key counts as on, so this turns the default into an explicit "01"; a stored "00"
    // is left alone.
    if (on) world().prefs().setString(kButtonsPref, kOn);
}

}  // namespace game
