#include "game/enemies/AITrigger.h"

#include <cmath>

#include "engine/audio/Audio.h"
#include "engine/device/Device.h"
#include "engine/object/Object.h"
#include "engine/physics/TriggerBox.h"
#include "engine/render/Animator.h"
#include "engine/render/WorldText.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/combat/BlowDestroyer.h"
#include "game/combat/BulletController.h"
#include "game/enemies/AIMovement.h"
#include "game/enemies/BonusDrop.h"
#include "game/enemies/EnemyFootprint.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"
#include "game/world/SharedState.h"

namespace game {

using engine::Routine;
using engine::WaitSeconds;

namespace {
using cells::kCellSize;
constexpr float kBlinkRetry = 0.05f;
constexpr float kRemoveAfter = 5.f;
constexpr float kWipeAfter = 0.25f;

}  // namespace

AIMovement* AITrigger::movement() const {
    return object().get<AIMovement>();
}

AITrigger::AITrigger() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types type) { DieAI(type); });
}

void AITrigger::onCreate() {
    childAnimator = object().findInChildren<engine::Animator>(true);
}

void AITrigger::onStart() {
    if (tankLevel == 2)
        if (AIMovement* m = movement()) m->speedAI = 64;
    AISprite = object().child(0);
    thisX = static_cast<int>(transform().position().x / kCellSize);
    thisY = static_cast<int>(transform().position().y / kCellSize);
    if (tankLevel == 4) start(TurnOnBlink());
}

Routine AITrigger::TurnOnBlink() {
    co_await WaitSeconds(kBlinkRetry);
    engine::Animator* armour = AISprite ? AISprite->get<engine::Animator>() : nullptr;
    if (armour && !armour->getBool("FourHealth")) {
        armour->setBool("FourHealth", true);
        start(TurnOnBlink());
    }
}

void AITrigger::onPhysicsStep() {
    if (world().time().timeScale() == 0) return;
    Grid& map = shared().map;
    if (dead) {
        EnemyFootprint::Clear(map, thisX, thisY);
        WipeEnemyCodesSoon();
        return;
    }
    const int fromX = thisX, fromY = thisY;
    FollowPosition();
    // On the same anchor, the footprint written over itself ends as it would after a clear:
    // the grid then notes no change for the player's map to follow.
    if (thisX != fromX || thisY != fromY) EnemyFootprint::Clear(map, fromX, fromY);
    EnemyFootprint::Write(map, thisX, thisY);
}

// The anchor moves at most one cell per axis per step: up or right once the tank has fully
// arrived in the new cell, down or left likewise.
void AITrigger::FollowPosition() {
    const engine::Vec3 p = transform().position();
    if (static_cast<int>(p.x / kCellSize) > thisX) thisX += 1;
    if (static_cast<int>(std::ceil(p.x / kCellSize)) < thisX) thisX -= 1;
    if (static_cast<int>(p.y / kCellSize) > thisY) thisY += 1;
    if (static_cast<int>(std::ceil(p.y / kCellSize)) < thisY) thisY -= 1;
}

void AITrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Bullet") return;
    const auto* bullet = other.get<BulletController>();
    const AIMovement* m = movement();
    if (!bullet || bullet->AIOwner || (m && m->invul)) return;
    health -= 1;
    if (AIMovement* mover = movement()) mover->ChangeColor();
    if (bonus) {
        if (auto* spawner = object().get<BonusDrop>()) spawner->BonusMethod();
        bonus = false;
        start(boolOff());
    }
    if (health == 0) start(Die());
}

void AITrigger::bonusOn() {
    start(boolOn());
    bonus = true;
}

Routine AITrigger::boolOn() {
    if (childAnimator) childAnimator->setBool("BonusSpawn", true);
    co_await WaitSeconds(kBlinkRetry);
    if (childAnimator && !childAnimator->getBool("BonusSpawn")) start(boolOn());
}

Routine AITrigger::boolOff() {
    if (childAnimator) childAnimator->setBool("BonusSpawn", false);
    co_await WaitSeconds(kBlinkRetry);
    if (childAnimator && childAnimator->getBool("BonusSpawn")) start(boolOff());
}

void AITrigger::DieAI(Types type) {
    if (type != Types::Bonus_DestroyAI) return;
    const AIMovement* m = movement();
    if ((m && m->invul) || dead) return;
    giveScore = false;
    start(Die());
}

Routine AITrigger::Die() {
    SharedState& s = shared();
    if (world().prefs().getString("Vibro") == "01") world().device().vibrate(100);
    if (engine::AudioSource* sound = s.SMove.get()) sound->pause();
    dead = true;
    start(AISpriteDisable());
    if (auto* box = object().get<engine::TriggerBox>()) box->setEnabled(false);
    if (AIMovement* m = movement()) m->permissionFire = false;
    start(ClearFromArray());
    if (giveScore) {
        s.score += 100 * tankLevel;
        int* kills[] = {&s.FirstAIDead, &s.SecondAIDead, &s.ThirdAIDead, &s.FourthAIDead};
        if (tankLevel >= 1 && tankLevel <= 4) *kills[tankLevel - 1] += 1;
    }
    s.moving = false;
    s.AIAlive -= 1;
    s.aiCount -= 1;
    const engine::Vec3 at = transform().position();
    ShowScore(at);
    Explode(at);
    giveScore = true;
    WipeEnemyCodesSoon();
    co_await WaitSeconds(kRemoveAfter);
    object().setActive(false);
}

void AITrigger::ShowScore(engine::Vec3 at) {
    if (!Score) return;
    engine::Object& popup =
        world().instantiate(*Score, {at.x, at.y, depth::kPopup}, engine::Quat::identity());
    if (auto* text = popup.findInChildren<engine::WorldText>(true))
        text->text = std::to_string(100 * tankLevel);
}

void AITrigger::Explode(engine::Vec3 at) {
    if (!blow) return;
    engine::Object& explosion =
        PlaceExplosion(world(), *blow, {at.x + kCellSize, at.y, at.z}, transform().rotation());
    // Its first-run step comes later, so the sound it plays there is still switched on here.
    if (auto* blowDestroyer = explosion.get<BlowDestroyer>())
        blowDestroyer->permissionSoundAIDie = true;
}

Routine AITrigger::AISpriteDisable() {
    if (AISprite && AISprite->activeSelf()) AISprite->setActive(false);
    co_await WaitSeconds(kBlinkRetry);
    if (AISprite && AISprite->activeSelf()) start(AISpriteDisable());
}

Routine AITrigger::ClearFromArray() {
    EnemyFootprint::Clear(shared().map, thisX, thisY);
    co_await engine::NextFrame{};
}

// A quarter of a second after each call, every enemy code is wiped from the grid (the
// living tanks write theirs again on their next physics step). A dead tank calls for a wipe
// on each of its steps: one routine takes all the calls, each due as a wait of its own.
void AITrigger::WipeEnemyCodesSoon() {
    if (!wiper_.running()) wiper_ = start(ClearAllMapFromAI());
    callAfter(wiper_, kWipeAfter);
}

Routine AITrigger::ClearAllMapFromAI() {
    while (true) {
        co_await engine::WaitForCall{};
        // The grid keeps where the enemy codes are: a wipe reads no other cell.
        Grid& map = shared().map;
        map.watchCodes(EnemyFootprint::kCodes);
        map.forEachWatched([&](int row, int column) { map.set(row, column, cells::kEmpty); });
    }
}

}  // namespace game
