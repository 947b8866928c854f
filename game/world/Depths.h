#pragma once
// The depths (z) at which the field's things stand; a smaller z is drawn in front. Tanks,
// bullets and the level's layers all take theirs from here.

namespace game::depth {

inline constexpr float kGround = 50.f;  // water and ice
inline constexpr float kWall = 40.f;    // brick, steel and the base
inline constexpr float kTank = 30.f;
inline constexpr float kBullet = 28.f;  // just in front of the tanks
inline constexpr float kTrees = 20.f;   // the tanks drive under them
inline constexpr float kBonus = 15.f;
inline constexpr float kPopup = -4.f;        // an enemy's points
inline constexpr float kMarker = -5.f;       // the pathing overlay
inline constexpr float kPointsText = -50.f;  // a bonus's points

}  // namespace game::depth
