/*
 * Decides from the touched object's tag and shield, and from the bullet's owner flags, whether the
 * bullet flies on, vanishes or explodes. Both contact handlers first pass the contact through
 * handledAlike and settle the rest by rules of their own. The explosion is placed where the bullet
 * is, and Lock or a direct call then deactivates the bullet.
 */
#include "game/combat/BulletTrigger.h"

#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/combat/Shieldable.h"
#include "game/combat/WallTrigger.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

// The tank that was hit answers for its own shield.
bool isShielded(const engine::Object& tank) {
    const Shieldable* shield = tank.get<Shieldable>();
    return shield && shield->IsShielded();
}

bool breakableWall(const engine::Object& other) {
    if (other.tag() != "wall") return false;
    const WallTrigger* part = other.get<WallTrigger>();
    return part && !part->isInvulnarable;
}

}  // namespace

// Callers check for null; a bullet without a controller counts as fired by neither side.
BulletController* BulletTrigger::controller() const {
    return object().get<BulletController>();
}

bool BulletTrigger::handledAlike(engine::Object& other) {
    const std::string& tag = other.tag();
    BulletController* self = controller();
    if (tag == "Bullet") {
        object().setActive(false);
        if (self) self->LowerPlayerCount();
        return true;
    }
    // Returning with nothing else done leaves the bullet active, so an enemy's bullet flies on
    // through enemy tanks, and other bullets through shielded ones.
    if (tag == "Enemy" && (isShielded(other) || (self && self->AIOwner))) return true;
    if (tag == "Bonus") {
        if (self) self->LowerPlayerCount();
        return true;
    }
    return false;
}

void BulletTrigger::onContactBegin(engine::Object& other) {
    if (handledAlike(other)) return;
    BulletController* self = controller();
    bool aiOwner = self && self->AIOwner;
    bool isPlayer = other.tag() == "Player";
    // Here a shielded player, or a bullet not marked AIOwner, gives no explosion; if the touch
    // lasts, the stay handler judges it again.
    if (isPlayer && (isShielded(other) || !aiOwner)) return;
    if (breakableWall(other))
        explode(wallBlow);
    else if (isPlayer)
        explode(blowPlayer);
    else
        explode(blowforBullet);
    start(Lock());
    if (self) self->LowerPlayerCount();
}

void BulletTrigger::onContactStay(engine::Object& other) {
    if (handledAlike(other)) return;
    BulletController* self = controller();
    bool aiOwner = self && self->AIOwner;
    bool playerOwner = self && self->playerOwner;
    bool isPlayer = other.tag() == "Player";
    bool shielded = isPlayer && isShielded(other);
    // An enemy bullet on a shielded player is deactivated here but not finished: it goes on to the
    // branch below that places blowforBullet. The next case lets the player's own bullet pass,
    // shield or not.
    if (isPlayer && shielded && !playerOwner) {
        object().setActive(false);
    } else if (isPlayer && ((shielded && playerOwner) || !aiOwner)) {
        return;
    }
    if (breakableWall(other)) {
        explode(wallBlow);
        start(Lock());
    } else if (!isPlayer || shielded) {
        explode(blowforBullet);
        object().setActive(false);
    } else {
        explode(blowPlayer);
        // A bullet that is already inactive needs no Lock.
        if (object().activeSelf()) start(Lock());
    }
    if (self) self->LowerPlayerCount();
}

void BulletTrigger::explode(const engine::Template* explosion) {
    // A missing template costs only the picture; the caller still retires the bullet.
    if (!explosion) return;
    PlaceExplosion(world(), *explosion, transform().position(), transform().rotation());
}

engine::Routine BulletTrigger::Lock() {
    co_await engine::EndOfFrame{};
    object().setActive(false);
}

}  // namespace game
