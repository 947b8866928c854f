#pragma once
// The two fire buttons of the level screen. A press tells every listener of
// `OnPlayerInput` (the tank's own relay) and also fires the tank's weapon directly, so one
// press asks the weapon twice; the weapon's own limits decide how many bullets leave. The
// pressed looks come in the normal and the big set, as the preference "Buttons" chooses.

#include <string>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace game {

class WeaponController;

class PlayerInput : public engine::Component {
public:
    engine::Object* ButtonFireClicked = nullptr;  // pressed looks of the first button
    engine::Object* BigButtonFireClicked = nullptr;
    engine::Object* ButtonFireClicked2 = nullptr;  // pressed looks of the second button
    engine::Object* BigButtonFireClicked2 = nullptr;
    engine::Ref<WeaponController> wC;  // the weapon of the player's tank

    void onFrame() override;  // finds the tank's weapon while it is missing

    void PressButton(const std::string& buttonName);
    void Fire1();
    void Fire2();
    void UnClickFire1();
    void UnClick();

private:
    void showFirst();
    void showSecond();
    void fire();
    bool bigSet() const;
};

}  // namespace game
