#include "engine/backend/sdl/QuadCopy.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTolerance = 0.01f;  // screen pixels

bool near(Vec2 a, Vec2 b) {
    return std::fabs(a.x - b.x) < kTolerance && std::fabs(a.y - b.y) < kTolerance;
}

// The unit axis a vector runs along, or nothing if it is not along an axis.
std::optional<Vec2> axisOf(Vec2 v) {
    if (std::fabs(v.y) < kTolerance && std::fabs(v.x) >= kTolerance)
        return Vec2{v.x > 0 ? 1.f : -1.f, 0.f};
    if (std::fabs(v.x) < kTolerance && std::fabs(v.y) >= kTolerance)
        return Vec2{0.f, v.y > 0 ? 1.f : -1.f};
    return std::nullopt;
}

// A clockwise quarter turn on a screen whose y axis points down.
Vec2 turnClockwise(Vec2 v) {
    return {-v.y, v.x};
}

float snap(float v) {
    return std::round(v);
}

// Sets the turn and flip that carry the source's x and y axes to `u` and `v`; false if
// none does (the axes are parallel and the quad has no area).
bool findTurn(Vec2 u, Vec2 v, QuadCopy& copy) {
    for (int flip = 0; flip < 2; ++flip) {
        Vec2 x{flip ? -1.f : 1.f, 0.f}, y{0.f, 1.f};
        for (int turns = 0; turns < 4; ++turns) {
            if (x == u && y == v) {
                copy.quarterTurns = turns;
                copy.flipHorizontal = flip != 0;
                return true;
            }
            x = turnClockwise(x);
            y = turnClockwise(y);
        }
    }
    return false;
}

}  // namespace

std::optional<QuadCopy> QuadCopy::fit(const Vec2 corners[4]) {
    Vec2 across = corners[1] - corners[0];  // where the source's x axis goes
    Vec2 down = corners[3] - corners[0];    // where the source's y axis goes
    if (!near(corners[2], corners[1] + down)) return std::nullopt;
    std::optional<Vec2> u = axisOf(across), v = axisOf(down);
    QuadCopy copy;
    if (!u || !v || !findTurn(*u, *v, copy)) return std::nullopt;

    float x0 = snap(std::min({corners[0].x, corners[1].x, corners[2].x, corners[3].x}));
    float x1 = snap(std::max({corners[0].x, corners[1].x, corners[2].x, corners[3].x}));
    float y0 = snap(std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y}));
    float y1 = snap(std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y}));
    float w = x1 - x0, h = y1 - y0;
    if (w <= 0 || h <= 0) return std::nullopt;
    copy.bounds = {x0, y0, w, h};
    if (copy.quarterTurns % 2 == 0) {
        copy.dest = {x0, y0, w, h};
    } else {
        // Turned on its side: the unturned rectangle has the sides swapped, same centre.
        float cx = (x0 + x1) / 2, cy = (y0 + y1) / 2;
        copy.dest = {cx - h / 2, cy - w / 2, h, w};
    }
    return copy;
}

}  // namespace engine
