/*
 * Flies the bullet forward at each physics step and, once it is out of view, deactivates it and
 * updates the player's count.
 */
#include "game/combat/BulletController.h"

#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

void BulletController::onPhysicsStep() {
    // With a step of 0.02 s and speed 60 this is 0.02 * 60 * 8 = 9.6 units.
    float distance = world().time().fixedDeltaTime() * bulletSpeed * 8.f;
    transform().translate({0, -distance, 0}, engine::Space::Self);
}

void BulletController::onLeftView() {
    object().setActive(false);
    LowerPlayerCount();
}

void BulletController::LowerPlayerCount() {
    if (!playerOwner) return;
    int& inFlight = shared().BulletsFromPlayer;
    if (inFlight > 0) --inFlight;
}

}  // namespace game
