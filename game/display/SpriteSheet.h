#pragma once
// Steps an image through the tiles of a sprite sheet, left to right, then top to bottom.
// The tile shown follows the screen's clock alone, so two sheets with the same settings
// show the same tile, and a re-enabled sheet picks up where the clock is, not at tile 0.

#include "engine/base/Math.h"
#include "engine/object/Component.h"

namespace engine {
class SpriteRenderer;
}

namespace game {

class SpriteSheet : public engine::Component {
public:
    SpriteSheet() = default;
    SpriteSheet(int tilesAcross, int tilesDown, int fps)
        : _uvTieX(tilesAcross), _uvTieY(tilesDown), _fps(fps) {}

    int _uvTieX = 1;  // tiles across the sheet
    int _uvTieY = 1;  // tiles down the sheet
    int _fps = 10;    // tiles per second

    engine::Vec2 _size;  // one tile in texture units
    engine::SpriteRenderer* _myRenderer = nullptr;
    int _lastIndex = -1;

    void onStart() override;
    void onFrame() override;
};

}  // namespace game
