/*
 * Fits the game's picture into the output at one scale, centred with bars, and converts points
 * both ways. A size that isn't positive leaves the members at their defaults.
 */
#include "engine/backend/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

namespace engine {

Letterbox::Letterbox(int gameWidth, int gameHeight, int outputWidth, int outputHeight) {
    if (gameWidth <= 0 || gameHeight <= 0 || outputWidth <= 0 || outputHeight <= 0) return;
    float gw = static_cast<float>(gameWidth), gh = static_cast<float>(gameHeight);
    float ow = static_cast<float>(outputWidth), oh = static_cast<float>(outputHeight);
    // The tighter side decides: 1280 x 720 in 1920 x 1200 gives min(1.5, 1.67) = 1.5, so a 1920 x
    // 1080 picture with bars of 60.
    scale_ = std::min(ow / gw, oh / gh);
    int w = std::min(outputWidth, static_cast<int>(std::lround(gw * scale_)));
    int h = std::min(outputHeight, static_cast<int>(std::lround(gh * scale_)));
    // Whole-pixel offsets keep the bars even and the picture's pixels on the grid.
    picture_ = {(outputWidth - w) / 2, (outputHeight - h) / 2, w, h};
    offsetX_ = static_cast<float>(picture_.x);
    offsetY_ = static_cast<float>(picture_.y);
}

// Re-expresses the layout relative to the point (x, y); the scale stays.
Letterbox Letterbox::movedTo(int x, int y) const {
    Letterbox moved = *this;
    moved.picture_.x -= x;
    moved.picture_.y -= y;
    moved.offsetX_ -= static_cast<float>(x);
    moved.offsetY_ -= static_cast<float>(y);
    return moved;
}

Vec2 Letterbox::toOutput(Vec2 game) const {
    return {offsetX_ + game.x * scale_, offsetY_ + game.y * scale_};
}

Vec2 Letterbox::toGame(Vec2 output) const {
    return {(output.x - offsetX_) / scale_, (output.y - offsetY_) / scale_};
}

}  // namespace engine
