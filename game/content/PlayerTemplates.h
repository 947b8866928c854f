#pragma once
// The templates of the player's side: the player's tank, the bullet every tank fires, and
// the explosions that bullets and tanks leave behind.

namespace engine {
struct Template;
}

namespace game {

// "PlayerFirstTankPrefab": children 0..3 are the images of tank levels 1..4 (each with its
// muzzle as child 0), child 4 the shield, child 5 the appearance.
const engine::Template& PlayerTankTemplate();
const engine::Template& BulletTemplate();

const engine::Template& WallBlowTemplate();    // a bullet's small burst
const engine::Template& TankBlowTemplate();    // a tank blown apart
const engine::Template& EnemyBlowTemplate();   // an enemy tank blown apart, with its sound
const engine::Template& PlayerBlowTemplate();  // the player's tank blown apart

}  // namespace game
