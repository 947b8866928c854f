/*
 * Shows one tile of a sheet by narrowing the texture window to a tile's share of the width and
 * sliding it: tile 3 of 4 starts at 0.75.
 */
#include "game/content/SheetSprite.h"

#include "engine/object/Object.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"

namespace game {

engine::SpriteRenderer& AddSheetSprite(engine::Object& o, const char* sprite, int tiles) {
    const engine::Sprite* s = o.world().graphics().sprite(sprite);
    auto& r = o.add<engine::SpriteRenderer>(s);
    float share = 1.f / static_cast<float>(tiles);
    r.textureScale = {share, 1};
    // Without a sprite there is nothing to measure, and the renderer keeps its default size.
    if (s) r.size = engine::Vec2{s->worldSize().x * share, s->worldSize().y};
    return r;
}

void ShowSheetTile(engine::SpriteRenderer& r, int tile, int tiles) {
    r.textureOffset = {static_cast<float>(tile) / static_cast<float>(tiles), 0};
}

}  // namespace game
