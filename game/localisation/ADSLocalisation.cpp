/*
 * Fills three captions from the string table through ShowText, which skips an unset reference; the
 * first lookup may also load the table.
 */
#include "game/localisation/ADSLocalisation.h"

#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedTexts.h"
#include "game/localisation/TextKeys.h"

namespace game {

void ADSLocalisation::onCreate() {
    ShowText(adsYesBtn, Localisation::GetString(text::Key("Yes")));
    ShowText(adsNoBtn, Localisation::GetString(text::Key("No")));
    ShowText(adsMenu, Localisation::GetString(text::Key("WatchADS")));
}

}  // namespace game
