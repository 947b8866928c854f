/*
 * Runs a tank's appearance as three chained routines: SpawnTank() hides the images, WaitTillEnd()
 * shows the right one and returns control, and ShieldAfterRespawn() ends the protection. Each
 * looks the tank up again after its wait and copes with it being gone. isPlayer_, set by the first
 * routine, tells the second whether the control, weapon and shield steps apply.
 */
#include "game/player/ReleaseManager.h"

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
void setChildActive(engine::Object& tank, size_t index, bool active) {
    if (engine::Object* child = tank.child(index)) child->setActive(active);
}
}  // namespace

void ReleaseManager::onStart() {
    start(SpawnTank());
}

void ReleaseManager::setRelease(bool on) {
    if (auto* animator = object().get<engine::Animator>()) animator->setBool("Release", on);
}

void ReleaseManager::setShield(bool on) {
    if (engine::Object* s = shield.get())
        if (auto* animator = s->get<engine::Animator>()) animator->setBool("shieldActive", on);
}

engine::Routine ReleaseManager::SpawnTank() {
    co_await engine::NextFrame{};
    setRelease(true);
    engine::Object* tank = Player.get();
    if (!tank) co_return;
    isPlayer_ = tank->tag() == "Player";
    setChildActive(*tank, 0, false);
    if (isPlayer_) {
        for (size_t i : {1, 2, 3})
            setChildActive(*tank, i, false);
        shared().permissionActions = false;
        // Protection starts here, before the shield image shows, so it lasts about three seconds:
        // one of appearance and two of shield.
        if (auto* controller = tank->get<PlayerController>()) controller->invul = true;
    }
    start(WaitTillEnd());
}

engine::Routine ReleaseManager::WaitTillEnd() {
    co_await engine::WaitSeconds(1);
    setRelease(false);
    engine::Object* tank = Player.get();
    if (!tank) co_return;
    if (!isPlayer_) {
        setChildActive(*tank, 0, true);
        co_return;
    }
    int level = shared().playerTankLevel;
    // Levels 1 to 4 map to children 0 to 3, so level 3 shows child 2; any other level falls back
    // to child 0.
    setChildActive(*tank, level >= 1 && level <= 4 ? static_cast<size_t>(level - 1) : 0, true);
    shared().permissionActions = true;
    // The weapon is looked for on this object's parent, not through Player.
    if (engine::Object* parent = object().parent())
        if (auto* weapon = parent->get<WeaponController>())
            weapon->permissionFire = weapon->permissionFire2 = true;
    setShield(true);
    start(ShieldAfterRespawn());
}

engine::Routine ReleaseManager::ShieldAfterRespawn() {
    co_await engine::WaitSeconds(2);
    if (engine::Object* tank = Player.get())
        if (auto* controller = tank->get<PlayerController>()) controller->invul = false;
    setShield(false);
}

}  // namespace game
