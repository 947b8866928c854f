#include "engine/physics/Sweep.h"

#include <algorithm>

namespace engine {

namespace {

// The moments of the step, [lo, hi] of 0..1, narrowed to those at which a quantity that goes
// evenly from `atStart` to `atEnd` is above 0.
void keepWhereAboveZero(float atStart, float atEnd, float& lo, float& hi) {
    float change = atEnd - atStart;
    if (change == 0) {
        if (atStart <= 0) hi = -1;  // never
        return;
    }
    float crossing = -atStart / change;
    if (change > 0)
        lo = std::max(lo, crossing);
    else
        hi = std::min(hi, crossing);
}

}  // namespace

Rect SweptBox::area() const {
    float x0 = std::min(from.x, to.x), y0 = std::min(from.y, to.y);
    float x1 = std::max(from.xMax(), to.xMax()), y1 = std::max(from.yMax(), to.yMax());
    return {x0, y0, x1 - x0, y1 - y0};
}

bool sweptBoxesMeet(const SweptBox& a, const SweptBox& b) {
    float lo = 0, hi = 1;
    // Each of the four strict inequalities of an overlap holds over one stretch of the step.
    keepWhereAboveZero(b.from.xMax() - a.from.x, b.to.xMax() - a.to.x, lo, hi);
    keepWhereAboveZero(a.from.xMax() - b.from.x, a.to.xMax() - b.to.x, lo, hi);
    keepWhereAboveZero(b.from.yMax() - a.from.y, b.to.yMax() - a.to.y, lo, hi);
    keepWhereAboveZero(a.from.yMax() - b.from.y, a.to.yMax() - b.to.y, lo, hi);
    return lo < hi;
}

}  // namespace engine
