#include "game/localisation/LocalisedUIText.h"

#include "engine/object/Object.h"
#include "engine/render/ui/UiText.h"
#include "game/localisation/Localisation.h"

namespace game {

void LocalisedUIText::onCreate() {
    if (auto* text = object().get<engine::UiText>())
        text->text = Localisation::GetString(text->text);
}

}  // namespace game
