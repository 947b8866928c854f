#pragma once
// Physics layers of the game's objects, and which of them touch. Tanks do not touch walls:
// movement is decided on the level grid, not by contacts.

namespace engine {
class Physics;
}

namespace game::layers {

constexpr int kDefault = 0;
constexpr int kWall = 8;  // wall parts (brick, steel, base walls)
constexpr int kWater = 9;
constexpr int kBorder = 10;  // the field's edge
constexpr int kBase = 11;    // the eagle
constexpr int kBullet = 12;
constexpr int kPlayer = 13;
constexpr int kEnemy = 14;
constexpr int kBonus = 15;

// Bullets touch bullets, walls, the border, the base, tanks and bonuses; tanks touch water
// (the boat) and the player touches bonuses. Nothing else touches.
void Configure(engine::Physics& physics);

}  // namespace game::layers
