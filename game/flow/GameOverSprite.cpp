/*
 * Fixes a target height at start, then climbs toward it in frames that find playerLifes at 0 or
 * -1.
 */
#include "game/flow/GameOverSprite.h"

#include "engine/world/World.h"
#include "game/world/SharedState.h"

namespace game {

void GameOverSprite::onStart() {
    transform().translate({30, 0, 0}, engine::Space::World);
    engine::Vec3 p = transform().position();
    EndPos = {p.x, p.y + kRise, 0};
}

void GameOverSprite::onFrame() {
    int lives = shared().playerLifes;
    engine::Vec3 p = transform().position();
    // The height test ends the rise even when a long frame jumps past EndPos and approxEqual
    // misses it.
    if ((lives != 0 && lives != -1) || approxEqual(p, EndPos) || EndPos.y <= p.y) return;
    transform().translate(transform().up() * (world().time().deltaTime() * kSpeed),
                          engine::Space::World);
}

}  // namespace game
