// Placeholders until the player's tank is built; each goes to its own source file.
#include "game/player/PlayerController.h"
#include "game/player/PlayerTrigger.h"
#include "game/player/WeaponController.h"

namespace game {

void PlayerController::renewPlayerSprite() {}
void WeaponController::Fire() {}
void WeaponController::renewPlayerWeapon() {}
void PlayerTrigger::Die() {}
void PlayerTrigger::Respawn() {}

}  // namespace game
