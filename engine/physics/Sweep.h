#pragma once
// Where two boxes meet within one physics step. Each box goes from where it stood at the
// step's start to where it stands at its end, every edge moving evenly; the two meet if they
// overlap at some moment of the step. This is what keeps a fast small shape (a bullet) from
// skipping over another one, or over a thin one, between two steps.

#include "engine/base/Math.h"

namespace engine {

// A box's way over one step.
struct SweptBox {
    Rect from;  // at the step's start
    Rect to;    // at its end

    // The area that the box covers on its way.
    Rect area() const;
};

// True if the two boxes overlap (strictly, as `Rect::overlaps`) at some moment of the step.
bool sweptBoxesMeet(const SweptBox& a, const SweptBox& b);

}  // namespace engine
