#pragma once
// The level screen's cached layers (engine::SpriteRenderer::cachedLayer): what stands still
// while the tanks move, drawn once by the window and copied from then on. Each is a run of
// the drawing order that nothing moving is drawn inside of:
// - the field's ground and walls, over the level camera's black (opaque: the fastest copy),
//   below the tanks; the water scrolls on every frame and is drawn on its own;
// - the trees, above the tanks;
// - the console around the field and the side panel on it, above everything on the field:
//   drawn one after the other, they make one picture, opaque wherever the console is and
//   clear over the field.
// The controls on the canvas (the stick, the fire buttons) are not kept: they light up at
// every press, and their smoothed edges could not be kept exactly anyway.
// A layer is drawn again by itself whenever what it shows changes (a wall part shot away, the
// base fortified, a life lost), so none of them is invalidated by hand.

namespace game::cached {

inline constexpr int kTerrain = 1;
inline constexpr int kTrees = 2;
inline constexpr int kConsole = 3;

}  // namespace game::cached
