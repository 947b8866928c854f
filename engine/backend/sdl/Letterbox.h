#pragma once
// Where the game's picture sits in the window: scaled to fit the window's output, centred,
// with bars on the sides that are left over. The picture keeps the shape it had at start.

#include "engine/base/Math.h"

namespace engine {

class Letterbox {
public:
    Letterbox() = default;
    Letterbox(int gameWidth, int gameHeight, int outputWidth, int outputHeight);

    float scale() const { return scale_; }
    // The picture in output pixels, origin at the top left, whole pixels.
    RectI picture() const { return picture_; }

    // Both points with the origin at the top left.
    Vec2 toOutput(Vec2 game) const;
    Vec2 toGame(Vec2 output) const;

    // The same picture drawn into an output whose origin stands at (x, y) of this one.
    Letterbox movedTo(int x, int y) const;

    bool operator==(const Letterbox&) const = default;

private:
    float scale_ = 1.f;
    float offsetX_ = 0.f, offsetY_ = 0.f;
    RectI picture_;
};

}  // namespace engine
