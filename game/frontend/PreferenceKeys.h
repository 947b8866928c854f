#pragma once
// The keys the game keeps across launches, and the rules for its two-character flags:
// "00" is off and "01" is on. A reader never parses a flag, it compares it with one of the
// two texts: a reader that tests for "00" takes every other value (an absent key's empty
// text too) as on, and a reader that tests for "01" takes every other value as off.

#include <string>

namespace engine {
class Preferences;
}

namespace game::prefs {

inline constexpr const char* kAccepted = "Accepted";             // int: privacy policy accepted
inline constexpr const char* kSound = "Sound";                   // flag
inline constexpr const char* kVibro = "Vibro";                   // flag
inline constexpr const char* kButtons = "Buttons";               // flag: "01" big controls
inline constexpr const char* kHiScore = "HiScore";               // int: the best score
inline constexpr const char* kPassedLevels = "PassedLevelsInt";  // int: distinct levels cleared
inline constexpr const char* kGameLaunch = "GameLaunch";         // int: launches counted
inline constexpr const char* kGameIsRated = "GameIsRated";       // int: 1 once rated
inline constexpr const char* kLastBonus = "lastBonus";           // text: the last bonus type
inline constexpr const char* kKorablik = "Korablik";             // int, written only
inline constexpr const char* kPistolet = "Pistolet";             // int, written only
inline constexpr const char* kAlreadyRated = "alreadyRated";     // int, written only
inline constexpr const char* kControlsHint = "ControlsHint";     // int: 1 once the hint was shown

inline constexpr const char* kOff = "00";
inline constexpr const char* kOn = "01";

// The flag holds exactly "00" / exactly "01".
bool IsOff(const engine::Preferences& prefs, const char* flag);
bool IsOn(const engine::Preferences& prefs, const char* flag);

// The key under which a cleared level is marked: the level number followed by the world's
// one-digit name ("73" for level 7 of world "3", "355" for level 35 of world "5").
std::string LevelPassedKey(int level, const std::string& world);

}  // namespace game::prefs
