#pragma once
// Draws a sprite at its object's transform, projected to 2D: a turn about z turns the
// picture, (0, 180, z) mirrors it, a turn about y narrows it. A smaller z is drawn on top.
// The material's texture offset and scale pick the part of the sprite shown (0..1 from its
// bottom left; values beyond wrap around), which scrolls water and steps sprite sheets.

#include <optional>

#include "engine/base/Math.h"
#include "engine/object/Component.h"
#include "engine/render/Drawn.h"

namespace engine {

struct Sprite;

class SpriteRenderer : public Component {
public:
    SpriteRenderer() = default;
    explicit SpriteRenderer(const Sprite* s, int sorting = 0) : sprite(s), sortingOrder(sorting) {}

    Drawn<const Sprite*> sprite = nullptr;
    Drawn<Color> color = Color::white();
    Drawn<Vec2> textureOffset = Vec2{0, 0};
    Drawn<Vec2> textureScale = Vec2{1, 1};
    Drawn<int> sortingOrder = 0;  // among sprites at the same z, a larger order is drawn later
    // The picture's size in world units; by default the sprite's own. A sprite sheet shows
    // one tile at a time and is drawn at one tile's size.
    Drawn<std::optional<Vec2>> size;
    // A cached layer (above 0) holds what seldom changes: its sprites and texts are drawn
    // together, where the first of them would be, and a window keeps their picture until
    // it changes. Only what nothing else is drawn between belongs in one layer.
    Drawn<int> cachedLayer = 0;

    // The sprite's corners in world space: bottom left, bottom right, top right, top left.
    void worldCorners(Vec3 out[4]) const;
    Rect worldBounds() const;

    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

    // Used by the graphics system.
    bool wasVisible = false;
    bool watched = false;  // its object listens for leaving the view
    int registryIndex = -1;
    uint64_t order = 0;
};

}  // namespace engine
