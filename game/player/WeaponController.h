#pragma once
// The player's gun: two reusable bullets fired from the muzzle of the current tank image,
// with the speed and the number in flight set by the tank level.

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace game {

class WeaponController : public engine::Component {
public:
    engine::Ref<engine::Object> bulletInUse;
    engine::Ref<engine::Object> bulletInUse2;
    engine::Object* gun = nullptr;  // the muzzle: child 0 of the current tank image
    bool permissionFire = true;
    bool permissionFire2 = true;

    void Fire();
    void renewPlayerWeapon();  // finds the muzzle of the new tank image
};

}  // namespace game
