#include "game/localisation/LocalisedString.h"

#include "engine/object/Object.h"
#include "engine/render/WorldText.h"
#include "game/localisation/Localisation.h"

namespace game {

void LocalisedString::onCreate() {
    CurrentTextMesh = object().get<engine::WorldText>();
    if (!CurrentTextMesh) return;
    CurrentTextMesh->text = Localisation::GetString(CurrentTextMesh->text);
    for (const auto& setting : AdditionalSettingForLanguages) {
        if (setting.Language != Localisation::GetCurrentLanguage()) continue;
        // A size of 0 is the font's own size: the text keeps the height it has.
        if (setting.FontSize > 0) CurrentTextMesh->height = static_cast<float>(setting.FontSize);
        if (!setting.FontFile.empty()) CurrentTextMesh->font = setting.FontFile;
    }
}

}  // namespace game
