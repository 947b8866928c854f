#pragma once
// The enemy tanks of the four kinds and what they leave behind: the explosion of a
// destroyed tank, the points popup, and the marker of the pathing overlay. They fire the
// same bullet as the player's tank.

namespace engine {
struct Template;
}

namespace game {

// Kinds 1 to 4: basic, fast, fast bullets, armoured. Other kinds give kind 1.
const engine::Template& EnemyTankTemplate(int kind);
// An object with a text child, drawn above everything on the field; it goes after 1 s.
const engine::Template& ScorePopupTemplate();
const engine::Template& WeightMarkerTemplate();

}  // namespace game
