#pragma once
// The player's gun: two reusable bullets fired from the muzzle of the current tank image,
// with the speed and the number in flight set by the tank level.

#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/object/Component.h"

namespace engine {
class AudioSource;
struct Template;
}  // namespace engine

namespace game {

class BulletController;

class WeaponController : public engine::Component {
public:
    const engine::Template* bullet = nullptr;  // the bullet to make the two from
    engine::Ref<engine::Object> bulletInUse;
    engine::Ref<engine::Object> bulletInUse2;
    engine::Ref<engine::AudioSource> BulletFired;  // the shot sound
    engine::Object* gun = nullptr;                 // the muzzle: child 0 of the current tank image
    bool permissionFire = true;
    bool permissionFire2 = true;

    void onStart() override;
    void onPhysicsStep() override;  // sets the bullets' speed for the tank level

    void Initialize();
    void Fire();
    void RotateBullet(engine::Ref<engine::Object> bulletToFire);
    void renewPlayerWeapon();  // finds the muzzle of the new tank image
    engine::Routine WaitTillPermission();
    engine::Routine waitTillFireSecondBullet();

private:
    // A bullet's controller, found once for the object it stands on (its id).
    struct FoundController {
        uint64_t objectId = 0;
        BulletController* controller = nullptr;
    };
    BulletController* controllerOf(const engine::Ref<engine::Object>& held, FoundController& found);
    void findGun();
    void markPlayerOwner();
    void playShot();
    void fireLowLevel();
    void fireHighLevel();

    FoundController found_[2];  // for bulletInUse and bulletInUse2
};

}  // namespace game
