/*
 * Two helpers: one writes a text only where the reference resolves, the other joins a caption and
 * its state.
 */
#include "game/localisation/LocalisedTexts.h"

#include "engine/render/ui/UiText.h"
#include "game/localisation/Localisation.h"
#include "game/localisation/TextKeys.h"

namespace game {

void ShowText(const engine::Ref<engine::UiText>& element, const std::string& text) {
    if (engine::UiText* t = element.get()) t->text = text;
}

std::string SwitchText(const char* captionKey, bool on) {
    // Each part is looked up separately, so a missing key spoils only its own half.
    return Localisation::GetString(captionKey) + ": " +
           Localisation::GetString(on ? text::Key("On") : text::Key("Off"));
}

}  // namespace game
