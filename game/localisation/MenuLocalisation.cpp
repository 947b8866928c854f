/*
 * Fills the main menu's captions at creation, with a local lambda to shorten the lookups. Sound
 * and Vibro are shown as bare captions here, without the On or Off that SwitchText adds in the
 * in-game menu.
 */
#include "game/localisation/MenuLocalisation.h"

#include "game/localisation/Localisation.h"
#include "game/localisation/LocalisedTexts.h"
#include "game/localisation/TextKeys.h"

namespace game {

void MenuLocalisation::onCreate() {
    auto L = [](const char* key) { return Localisation::GetString(key); };
    ShowText(closeGame, L(text::Key("CloseGame")));
    ShowText(Yes, L(text::Key("Yes")));
    ShowText(No, L(text::Key("No")));
    ShowText(Sound, L(text::Key("Sound")));
    ShowText(Vibro, L(text::Key("Vibro")));
    ShowText(Passed, L(text::Key("Passed")));
    ShowText(Score, L(text::Key("Score")));
    ShowText(ChooseCartridge, L(text::Key("SelectCartridge")));
}

}  // namespace game
