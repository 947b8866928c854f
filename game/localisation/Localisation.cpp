#include "game/localisation/Localisation.h"

namespace game {

Languages Localisation::CurrentLanguage = Languages::Undefined;

std::string Localisation::GetString(const std::string& key) {
    return key;
}

Languages Localisation::GetCurrentLanguage() {
    return CurrentLanguage;
}

}  // namespace game
