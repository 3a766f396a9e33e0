#pragma once

#include <algorithm>

#include "raster/Canvas.h"

namespace zmap {

// Rectangles of a frame as a part of it is composed again: the part of a frame a layer may
// write to, and what a change touches.

inline bool IsEmpty(const Rect& r) {
    return r.width <= 0 || r.height <= 0;
}

// The pixels in both; an empty rectangle when they do not meet. Coordinates far outside a
// frame must not overflow: the right and bottom edges are taken in 64 bits.
inline Rect Intersection(const Rect& a, const Rect& b) {
    const int left = std::max(a.x, b.x), top = std::max(a.y, b.y);
    const long long right =
        std::min(static_cast<long long>(a.x) + a.width, static_cast<long long>(b.x) + b.width);
    const long long bottom =
        std::min(static_cast<long long>(a.y) + a.height, static_cast<long long>(b.y) + b.height);
    if (left >= right || top >= bottom) {
        return {left, top, 0, 0};
    }
    return {left, top, static_cast<int>(right - left), static_cast<int>(bottom - top)};
}

// The smallest rectangle holding both; an empty one counts as nothing.
inline Rect BoundingBox(const Rect& a, const Rect& b) {
    if (IsEmpty(a)) {
        return b;
    }
    if (IsEmpty(b)) {
        return a;
    }
    const int left = std::min(a.x, b.x), top = std::min(a.y, b.y);
    const int right = std::max(a.x + a.width, b.x + b.width);
    const int bottom = std::max(a.y + a.height, b.y + b.height);
    return {left, top, right - left, bottom - top};
}

}  // namespace zmap
