/*
 * Decides once, at creation, whether a level button is open, and sets its label's colour again in
 * each frame that finds one. Both steps depend on the number parsed from the object's name.
 */
#include "game/frontend/ButtonEnabler.h"

#include <charconv>

#include "engine/render/ui/UiButton.h"
#include "engine/render/ui/UiText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/frontend/PreferenceKeys.h"
#include "game/world/SharedState.h"

namespace game {

int ButtonEnabler::Number() const {
    const std::string& name = object().name();
    int n = 0;
    auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), n);
    // The whole name must parse: "12" gives 12, while "12a" gives 0.
    return ec == std::errc() && end == name.data() + name.size() ? n : 0;
}

void ButtonEnabler::onCreate() {
    int n = Number();
    if (n <= 1 || n == kBack) return;  // left as the scene made them
    text = object().child(2);
    const std::string world = shared().currWorld.value_or("");
    // The world must be a single character. Button 5 in world "2" opens when the value stored for
    // level 4 of that world is 1.
    bool open =
        world.size() == 1 && this->world().prefs().getInt(prefs::LevelPassedKey(n - 1, world)) == 1;
    if (open) {
        if (auto* button = object().get<engine::UiButton>()) button->interactable = true;
        if (engine::Object* look = enabled.get()) look->setActive(true);
        if (text) text->setActive(true);
    } else {
        if (engine::Object* look = disabled.get()) look->setActive(true);
        if (text) text->setActive(false);
    }
}

// The text is child 1 on the first level's button, child 0 on the way back and child 2 otherwise,
// the same child that onCreate shows or hides.
engine::Object* ButtonEnabler::Label() const {
    int n = Number();
    return object().child(n == 1 ? 1 : n == kBack ? 0 : 2);
}

void ButtonEnabler::onFrame() {
    engine::Object* label = Label();
    engine::UiText* t = label ? label->get<engine::UiText>() : nullptr;
    if (!t) return;
    bool chosen = Number() == shared().currLevelSelected;
    t->color = chosen ? engine::Color{1, 0, 0, 1} : engine::Color::white();
}

}  // namespace game
