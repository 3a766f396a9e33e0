#pragma once

#include "raster/Canvas.h"
#include "view/ViewState.h"

namespace zmap {

// Below this many pixels a cell, lines would cover a third or more of every cell and hide the
// map; the grid is left out there.
inline constexpr int kSmallestGridZoom = 4;

// The pixel a grid line leaves in place of p: every colour channel moved by half its range, so
// the line reads on each background colour and on every picture.
constexpr Pixel GridPixel(Pixel p) {
    return p ^ 0x00808080u;
}

// Thin lines between the map's cells: the first pixel column of every visible cell but the
// leftmost, and the first pixel row of every visible cell but the topmost, over the level's
// cells only (not the black past its edges), inside the map area. Only the pixels inside clip
// are touched.
void DrawGrid(const ViewState& view, Canvas& buffer, Rect clip);
inline void DrawGrid(const ViewState& view, Canvas& buffer) {
    DrawGrid(view, buffer, buffer.Bounds());
}

}  // namespace zmap
