/*
 * Turns the scene clock into a tile index and moves the renderer's texture window to that tile,
 * touching the renderer only when the index changes.
 */
#include "game/display/SpriteSheet.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/object/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/world/World.h"

namespace game {

void SpriteSheet::onStart() {
    // A count of zero would divide by zero here and in the frame's modulo.
    if (_uvTieX < 1 || _uvTieY < 1) {
        engine::log::warn("sprite sheet on \"", object().name(), "\" has no tiles; it stays still");
        setEnabled(false);
        return;
    }
    _size = {1.f / static_cast<float>(_uvTieX), 1.f / static_cast<float>(_uvTieY)};
    _myRenderer = object().get<engine::SpriteRenderer>();
    if (!_myRenderer) setEnabled(false);
}

void SpriteSheet::onFrame() {
    if (!_myRenderer) return;
    double t = world().time().timeSinceSceneLoad();
    long long tick = static_cast<long long>(std::trunc(t * _fps));
    int index = static_cast<int>(tick % (_uvTieX * _uvTieY));
    if (index == _lastIndex) return;
    int u = index % _uvTieX;
    int v = index / _uvTieX;
    // Rows count down from the top but the offset counts up: in a 4 x 2 sheet, index 5 gives
    // (0.25, 0).
    _myRenderer->textureOffset = {static_cast<float>(u) * _size.x,
                                  1.f - _size.y - static_cast<float>(v) * _size.y};
    _myRenderer->textureScale = _size;
    _lastIndex = index;
}

}  // namespace game
