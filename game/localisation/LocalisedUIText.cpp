/*
 * Swaps the key held in a UI text for its entry, then applies the settings that match the current
 * language.
 */
#include "game/localisation/LocalisedUIText.h"

#include "engine/object/Object.h"
#include "engine/render/ui/UiText.h"
#include "game/localisation/Localisation.h"

namespace game {

void LocalisedUIText::onCreate() {
    CurrentText = object().get<engine::UiText>();
    if (!CurrentText) return;
    // The field is both input and output, so running this twice would look up the translated text
    // as a key.
    CurrentText->text = Localisation::GetString(CurrentText->text);
    for (const auto& setting : AdditionalSettingForUIText) {
        if (setting.Language != Localisation::GetCurrentLanguage()) continue;
        if (!setting.FontFile.empty()) CurrentText->font = setting.FontFile;
        if (setting.FontSize > 0) CurrentText->fontSize = setting.FontSize;
    }
}

}  // namespace game
