/*
 * Decides which contacts kill the player's tank and carries out the death. An enemy bullet leads
 * into Die(), which clears the old tank out of the shared state, takes a life and then either
 * calls Respawn() or hands over to the level referee. Respawn() puts the tank and its footprint
 * back at the start cell and starts the appearance routine, which later gives back control and
 * fire.
 */
#include "game/player/PlayerTrigger.h"

#include "engine/audio/Audio.h"
#include "engine/base/Log.h"
#include "engine/device/Device.h"
#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/storage/Preferences.h"
#include "engine/world/World.h"
#include "game/combat/BulletController.h"
#include "game/player/PlayerController.h"
#include "game/player/ReleaseManager.h"
#include "game/player/WeaponController.h"
#include "game/world/Cells.h"
#include "game/world/Depths.h"
#include "game/world/LevelReferee.h"
#include "game/world/SharedState.h"

namespace game {

engine::Vec3 PlayerTrigger::RespawnPoint() {
    // Column 8 and row 1 give x = 8 * 32 = 256 and y = 1 * 32 = 32.
    return {kRespawnX * cells::kCellSize, kRespawnY * cells::kCellSize, depth::kTank};
}

void PlayerTrigger::onStart() {
    playerSprite = object().child(0);
    shared().playerObject = refOf(this);
}

void PlayerTrigger::onContactBegin(engine::Object& other) {
    if (other.tag() != "Bullet") return;
    const PlayerController* controller = object().get<PlayerController>();
    const BulletController* bullet = other.get<BulletController>();
    // A shielded tank, an object without a BulletController and a bullet not marked AIOwner all
    // leave the player unharmed.
    if ((controller && controller->invul) || !bullet || !bullet->AIOwner) return;
    Die();
    if (engine::AudioSource* sound = playerExplosion.get()) sound->play();
}

void PlayerTrigger::Die() {
    SharedState& s = shared();
    if (world().prefs().getString("Vibro") == "01") world().device().vibrate(100);
    if (auto* controller = object().get<PlayerController>()) controller->escalator = false;
    s.BulletsFromPlayer = 0;
    if (auto* weapon = object().get<WeaponController>())
        weapon->permissionFire = weapon->permissionFire2 = false;
    // Must run while playerX and playerY still hold the place of death, because Respawn()
    // overwrites them with the start cell.
    clearFootprint();
    s.permissionActions = false;
    --s.playerLifes;
    auto* animator = object().get<engine::Animator>();
    // The flag's name is built from the old level, so it is cleared before the level goes back to
    // 1.
    if (animator) animator->setBool("isLevel" + std::to_string(s.playerTankLevel), false);
    renewPlayerSpriteAndWeapon();
    s.playerTankLevel = 1;
    if (animator) animator->setBool("isLevel1", true);
    object().setActive(false);
    if (blow) {
        engine::Vec3 p = transform().position();
        // Listed with the other explosions so that a teardown within 2 s removes it.
        PlaceExplosion(world(), *blow, {p.x + cells::kCellSize, p.y, p.z}, transform().rotation());
    }
    if (s.playerLifes < 1) {
        if (LevelReferee* progress = s.gameProgress.get())
            progress->startGameOver();
        else
            engine::log::warn(
                "the player is out of lives, but no level referee is there to end the game");
    } else {
        Respawn();
    }
}

// The footprint is two by two, reaching one row down and one column right of the shared cell: row
// 1, column 8 covers rows 0-1 and columns 8-9.
void PlayerTrigger::clearFootprint() {
    const SharedState& s = shared();
    Grid& map = shared().map;
    for (int dy : {0, -1})
        for (int dx : {0, 1})
            map.set(s.playerY + dy, s.playerX + dx, cells::kEmpty);
}

void PlayerTrigger::renewPlayerSpriteAndWeapon() {
    engine::Object* first = object().child(0);
    if (auto* controller = object().get<PlayerController>()) controller->playerSprite = first;
    if (auto* weapon = object().get<WeaponController>())
        weapon->gun = first ? first->child(0) : nullptr;
}

void PlayerTrigger::Respawn() {
    SharedState& s = shared();
    transform().setPosition(RespawnPoint());
    s.permissionActions = true;
    s.playerY = kRespawnY;
    s.playerX = kRespawnX;
    if (playerSprite) playerSprite->transform().setLocalEulerAngles({0, 180, 0});
    object().setActive(true);
    if (RELEASETHEKRAKEN) RELEASETHEKRAKEN->start(RELEASETHEKRAKEN->SpawnTank());
    for (int row : {0, 1})
        for (int column : {kRespawnX, kRespawnX + 1})
            s.map.set(row, column, cells::kPlayer);
    // Fire stays off until ReleaseManager::WaitTillEnd() allows it again at the end of the
    // appearance.
    if (auto* weapon = object().get<WeaponController>())
        weapon->permissionFire = weapon->permissionFire2 = false;
}

}  // namespace game
