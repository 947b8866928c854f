/*
 * Flag tests are exact text comparisons, so for an absent key both are false.
 */
#include "game/frontend/PreferenceKeys.h"

#include "engine/storage/Preferences.h"

namespace game::prefs {

bool IsOff(const engine::Preferences& prefs, const char* flag) {
    return prefs.getString(flag) == kOff;
}

bool IsOn(const engine::Preferences& prefs, const char* flag) {
    return prefs.getString(flag) == kOn;
}

// The world's single digit comes last, so two levels cannot share a key.
std::string LevelPassedKey(int level, const std::string& world) {
    return std::to_string(level) + world;
}

}  // namespace game::prefs
