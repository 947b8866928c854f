/*
 * Fires two bullets that are made once and then reused. Fire() picks the rule by tank level,
 * RotateBullet() places and launches a bullet, and timed routines hold back the next one. An
 * active bullet counts as in flight; that state, the permission flags and the shared
 * BulletsFromPlayer count together limit the rate. onStart() has to make the bullets and find the
 * muzzle before a shot can leave.
 */
#include "game/player/WeaponController.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

constexpr float kShotPause = 0.25f;

bool isActive(const engine::Ref<engine::Object>& o) {
    return o && o->activeSelf();
}

// The image's facing picks the bullet's turn, so that its -y axis points the same way.
struct Facing {
    engine::Vec3 image;
    engine::Vec3 bullet;
};
// Turning -y by 90 degrees about z gives +x, which is right; turning it by 180 gives +y, which is
// up.
constexpr Facing kFacings[] = {
    {{0, 180, 90}, {0, 0, 90}},    // right
    {{0, 180, 0}, {0, 0, 180}},    // up
    {{0, 180, 180}, {0, 0, 0}},    // down
    {{0, 180, 270}, {0, 0, 270}},  // left
};

}  // namespace

void WeaponController::onStart() {
    Initialize();
}

void WeaponController::Initialize() {
    if (!bullet) {
        engine::log::error("the player's weapon has no bullet template; it cannot fire");
    } else {
        for (engine::Ref<engine::Object>* held : {&bulletInUse, &bulletInUse2}) {
            engine::Object& made = PlaceLevelObject(world(), shared().bullets, *bullet);
            made.setActive(false);
            *held = made.ref();
        }
    }
    findGun();
}

void WeaponController::findGun() {
    int level = shared().playerTankLevel;
    engine::Object* image =
        object().child(level >= 1 && level <= 4 ? static_cast<size_t>(level - 1) : 0);
    gun = image ? image->child(0) : nullptr;
}

void WeaponController::renewPlayerWeapon() {
    findGun();
}

BulletController* WeaponController::controllerOf(const engine::Ref<engine::Object>& held,
                                                 FoundController& found) {
    engine::Object* o = held.get();
    if (!o) return nullptr;
    // A new id means the held object was replaced, so the lookup is repeated; a missing controller
    // is remembered as null for that id too.
    if (found.objectId != o->id()) found = {o->id(), o->get<BulletController>()};
    return found.controller;
}

void WeaponController::onPhysicsStep() {
    float speed = shared().playerTankLevel < 2 ? 60.f : 80.f;
    if (BulletController* c = controllerOf(bulletInUse, found_[0])) c->bulletSpeed = speed;
    if (BulletController* c = controllerOf(bulletInUse2, found_[1])) c->bulletSpeed = speed;
}

void WeaponController::Fire() {
    if (shared().playerTankLevel <= 2)
        fireLowLevel();
    else
        fireHighLevel();
}

void WeaponController::fireLowLevel() {
    // Once RotateBullet() has activated the bullet, a second call from the same press stops here.
    if (isActive(bulletInUse) || !permissionFire) return;
    markPlayerOwner();
    if (shared().sounds) playShot();
    ++shared().BulletsFromPlayer;
    RotateBullet(bulletInUse);
    start(WaitTillPermission());
}

void WeaponController::fireHighLevel() {
    if (shared().BulletsFromPlayer > 1) return;
    bool first = isActive(bulletInUse), second = isActive(bulletInUse2);
    if (first && second) return;
    markPlayerOwner();
    // With both bullets free the first leaves at once; with the first in flight the second is
    // queued and counted before it leaves. If only the second is out, nothing is fired.
    if (!first && !second && permissionFire) {
        RotateBullet(bulletInUse);
        ++shared().BulletsFromPlayer;
        if (shared().sounds) playShot();
    } else if (first && !second && permissionFire2) {
        start(waitTillFireSecondBullet());
        ++shared().BulletsFromPlayer;
    }
}

void WeaponController::markPlayerOwner() {
    if (BulletController* c = controllerOf(bulletInUse, found_[0])) c->playerOwner = true;
    if (BulletController* c = controllerOf(bulletInUse2, found_[1])) c->playerOwner = true;
}

void WeaponController::playShot() {
    if (engine::AudioSource* sound = BulletFired.get()) sound->play();
}

void WeaponController::RotateBullet(engine::Ref<engine::Object> bulletToFire) {
    engine::Object* b = bulletToFire.get();
    if (!b || !gun) return;
    b->transform().setPosition(gun->transform().position());
    if (engine::Object* image = gun->parent()) {
        engine::Quat facing = image->transform().rotation();
        for (const Facing& f : kFacings) {
            // Compared with a tolerance because rotations are floats; with no match the bullet
            // keeps the turn it had.
            if (engine::approxEqual(facing, engine::Quat::euler(f.image))) {
                b->transform().setRotation(engine::Quat::euler(f.bullet));
                break;
            }
        }
    }
    // Activated last, once it stands at the muzzle, so that it does not show up where its previous
    // flight ended.
    b->setActive(true);
}

engine::Routine WeaponController::WaitTillPermission() {
    permissionFire = false;
    co_await engine::WaitSeconds(kShotPause);
    permissionFire = true;
}

engine::Routine WeaponController::waitTillFireSecondBullet() {
    // bulletInUse2 is still inactive during the pause, so this flag, not the bullet's state, marks
    // it as taken.
    permissionFire2 = false;
    co_await engine::WaitSeconds(kShotPause);
    if (shared().sounds) playShot();
    RotateBullet(bulletInUse2);
    permissionFire2 = true;
}

}  // namespace game
