#include "game/combat/BulletTrigger.h"

#include "engine/object/Object.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/combat/WallTrigger.h"
#include "game/enemies/AIMovement.h"
#include "game/player/PlayerController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {

bool enemyShielded(const engine::Object& enemy) {
    const AIMovement* movement = enemy.get<AIMovement>();
    return movement && movement->invul;
}

bool playerShielded(const engine::Object& player) {
    const PlayerController* controller = player.get<PlayerController>();
    return controller && controller->invul;
}

bool breakableWall(const engine::Object& other) {
    if (other.tag() != "wall") return false;
    const WallTrigger* part = other.get<WallTrigger>();
    return part && !part->isInvulnarable;
}

}  // namespace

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
    if (tag == "Enemy" && (enemyShielded(other) || (self && self->AIOwner))) return true;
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
    if (isPlayer && (playerShielded(other) || !aiOwner)) return;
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
    bool shielded = isPlayer && playerShielded(other);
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
        if (object().activeSelf()) start(Lock());
    }
    if (self) self->LowerPlayerCount();
}

void BulletTrigger::explode(const engine::Template* explosion) {
    if (!explosion) return;
    engine::Object& made =
        world().instantiate(*explosion, transform().position(), transform().rotation());
    shared().blowList.push_back(made.ref());
}

engine::Routine BulletTrigger::Lock() {
    co_await engine::EndOfFrame{};
    object().setActive(false);
}

}  // namespace game
