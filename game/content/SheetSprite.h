#pragma once
// Sprite sheets in content: a sprite of several tiles side by side, drawn one tile at a
// time and at one tile's size (the tread frames of a tank, an explosion's frames).

namespace engine {
class Object;
class SpriteRenderer;
}  // namespace engine

namespace game {

// Adds a renderer of `sprite` showing its first of `tiles` tiles.
engine::SpriteRenderer& AddSheetSprite(engine::Object& o, const char* sprite, int tiles);
void ShowSheetTile(engine::SpriteRenderer& r, int tile, int tiles);

}  // namespace game
