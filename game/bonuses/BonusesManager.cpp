/*
 * Applies two kinds of picked-up bonus to the shared game state: a life bonus adds one life, and a
 * tank bonus raises the tank level and moves the matching animator flag. Both handlers hang on the
 * same pickup event, and each drops the types it does not handle. After a level change the
 * player's sprite and weapon components are looked up anew and told to renew themselves.
 */
#include "game/bonuses/BonusesManager.h"

#include <string>

#include "engine/object/Object.h"
#include "engine/render/Animator.h"
#include "engine/world/World.h"
#include "game/player/PlayerController.h"
#include "game/player/WeaponController.h"
#include "game/world/SharedState.h"

namespace game {

namespace {
std::string LevelParameter(int level) {
    return "isLevel" + std::to_string(level);
}
}  // namespace

BonusesManager::BonusesManager() {
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { LifeUP(t); });
    listenWhileEnabled(shared().OnBonusPickedUp, [this](Types t) { UpTank(t); });
}

void BonusesManager::LifeUP(Types type) {
    if (type == Types::Bonus_Life) shared().playerLifes += 1;
}

void BonusesManager::UpTank(Types type) {
    if (type != Types::Bonus_UpTank) return;
    SharedState& s = shared();
    engine::Object* player = world().findWithTag("Player");
    engine::Animator* animator = player ? player->get<engine::Animator>() : nullptr;
    // At level 2 this clears "isLevel2", stores 3 and sets "isLevel3" below; at level 4 the number
    // stays and "isLevel4" is merely set again.
    if (s.playerTankLevel <= kTopTankLevel - 1) {
        if (animator) animator->setBool(LevelParameter(s.playerTankLevel), false);
        s.playerTankLevel += 1;
        RefreshPlayerTank();
    }
    if (animator) animator->setBool(LevelParameter(s.playerTankLevel), true);
}

void BonusesManager::RefreshPlayerTank() {
    engine::Object* player = world().findWithTag("Player");
    if (!player) return;
    playerSprite = engine::refOf(player->get<PlayerController>());
    playerWeapon = engine::refOf(player->get<WeaponController>());
    if (PlayerController* p = playerSprite.get()) p->renewPlayerSprite();
    if (WeaponController* w = playerWeapon.get()) w->renewPlayerWeapon();
}

}  // namespace game
