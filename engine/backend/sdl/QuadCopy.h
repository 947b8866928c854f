#pragma once
// Most quads are a picture turned by quarter turns or mirrored, which the renderer copies
// as a rectangle with a turn and a flip (its fastest path). This finds that copy for a
// quad's four corners, or says that the quad is squeezed or sheared and needs triangles.

#include <optional>

#include "engine/base/Math.h"

namespace engine {

struct QuadCopy {
    // The rectangle the picture fills before it is turned about the rectangle's centre,
    // origin at the top left.
    Rect dest;
    Rect bounds;                  // what it covers once turned, origin at the top left
    int quarterTurns = 0;         // clockwise on the screen, 0..3
    bool flipHorizontal = false;  // mirrored left to right before the turn

    double angleDegrees() const { return 90.0 * quarterTurns; }

    // Corners are those of the source's top left, top right, bottom right and bottom left,
    // in screen pixels with the origin at the top left. The copy covers whole pixels, so
    // that neighbouring tiles meet without gaps or overlaps. Nothing if the quad is not
    // such a rectangle (or has no area).
    static std::optional<QuadCopy> fit(const Vec2 corners[4]);
};

}  // namespace engine
