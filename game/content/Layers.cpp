/*
 * Decides which physics layers touch: Configure first switches off every pair, wiping earlier
 * settings, then switches on the few listed.
 */
#include "game/content/Layers.h"

#include "engine/physics/Physics.h"

namespace game::layers {

void Configure(engine::Physics& physics) {
    for (int a = 0; a < engine::Physics::kLayers; ++a)
        for (int b = 0; b < engine::Physics::kLayers; ++b)
            physics.setLayersTouch(a, b, false);
    // The list includes kBullet itself, so bullets also meet bullets.
    for (int other : {kBullet, kWall, kBorder, kBase, kPlayer, kEnemy, kBonus})
        physics.setLayersTouch(kBullet, other, true);
    physics.setLayersTouch(kPlayer, kBonus, true);
    physics.setLayersTouch(kPlayer, kWater, true);
    physics.setLayersTouch(kEnemy, kWater, true);
}

}  // namespace game::layers
