/*
 * Works out where a sprite lies in the world and keeps its renderer listed with the stage's
 * Graphics while it is enabled.
 */
#include "engine/render/SpriteRenderer.h"

#include <algorithm>

#include "engine/object/Object.h"
#include "engine/object/Stage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Sprite.h"

namespace engine {

void SpriteRenderer::worldCorners(Vec3 out[4]) const {
    const std::optional<Vec2>& sized = size;
    // An explicit size wins over the sprite's own; with neither, all four corners fall on one
    // point.
    Vec2 extent = sized ? *sized : sprite ? sprite->worldSize() : Vec2{0, 0};
    Vec2 pivot = sprite ? sprite->pivot : Vec2{0.5f, 0.5f};
    // Puts the pivot at the local origin: a 10 by 4 picture with pivot (0.5, 0) spans x -5 to 5
    // and y 0 to 4.
    float x0 = -pivot.x * extent.x, y0 = -pivot.y * extent.y;
    float x1 = x0 + extent.x, y1 = y0 + extent.y;
    const Affine& m = transform().worldMatrix();
    out[0] = m.apply({x0, y0, 0});
    out[1] = m.apply({x1, y0, 0});
    out[2] = m.apply({x1, y1, 0});
    out[3] = m.apply({x0, y1, 0});
}

Rect SpriteRenderer::worldBounds() const {
    Vec3 c[4];
    worldCorners(c);
    // All four corners are compared, since after a turn or a mirroring any of them can be the
    // outermost.
    float minX = c[0].x, maxX = c[0].x, minY = c[0].y, maxY = c[0].y;
    for (int i = 1; i < 4; ++i) {
        minX = std::min(minX, c[i].x);
        maxX = std::max(maxX, c[i].x);
        minY = std::min(minY, c[i].y);
        maxY = std::max(maxY, c[i].y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

void SpriteRenderer::onEnable() {
    stage().graphics().add(*this);
}
void SpriteRenderer::onDisable() {
    stage().graphics().remove(*this);
}
// Graphics holds plain pointers, so the renderer must leave its list before it is gone.
void SpriteRenderer::onDestroy() {
    stage().graphics().remove(*this);
}

}  // namespace engine
