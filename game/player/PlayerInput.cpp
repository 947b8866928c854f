#include "game/player/PlayerInput.h"

#include "engine/object/Object.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
constexpr const char* kPlayerTankName = "PlayerFirstTankPrefab(Clone)";

void setShown(engine::Object* look, bool shown) {
    if (look) look->setActive(shown);
}
}  // namespace

void PlayerInput::onFrame() {
    if (wC) return;
    if (engine::Object* tank = world().find(kPlayerTankName))
        wC = refOf(tank->get<WeaponController>());
}

void PlayerInput::PressButton(const std::string& buttonName) {
    shared().OnPlayerInput.raise(buttonName);
    if (buttonName == "Fire1")
        showFirst();
    else
        showSecond();
    fire();
}

void PlayerInput::Fire1() {
    showFirst();
    fire();
}

void PlayerInput::Fire2() {
    showSecond();
    fire();
}

void PlayerInput::UnClickFire1() {
    setShown(bigSet() ? BigButtonFireClicked : ButtonFireClicked, false);
}

void PlayerInput::UnClick() {
    setShown(bigSet() ? BigButtonFireClicked2 : ButtonFireClicked2, false);
}

void PlayerInput::showFirst() {
    // A tank without a weapon is given one, so that the button always has something to fire.
    // The weapon found already lives on the tank: no need to look for the tank again.
    if (!wC)
        if (engine::Object* tank = world().find(kPlayerTankName);
            tank && !tank->get<WeaponController>())
            wC = refOf(&tank->add<WeaponController>());
    setShown(bigSet() ? BigButtonFireClicked : ButtonFireClicked, true);
}

void PlayerInput::showSecond() {
    setShown(bigSet() ? BigButtonFireClicked2 : ButtonFireClicked2, true);
}

void PlayerInput::fire() {
    if (WeaponController* weapon = wC.get()) weapon->Fire();
}

bool PlayerInput::bigSet() const {
    return world().prefs().getString("Buttons") != "00";
}

}  // namespace game
