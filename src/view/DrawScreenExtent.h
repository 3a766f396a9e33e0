#pragma once

#include <array>

#include "raster/Canvas.h"
#include "view/ViewState.h"

namespace zmap {

// Magenta: apart from the blue line, which the frame's top edge lies under, and from the cursor.
inline constexpr Pixel kScreenExtentColour = Rgb(255, 0, 255);

// Where the calculator's screen at first column `column` lies in the map view: its 10 columns,
// from the blue line (the same pixel row the line is drawn on) to the level's bottom edge.
Rect ScreenExtent(const ViewState& view, int column);

// Marks that extent with a one-pixel frame along its outer pixels, inside the map area only
// (the scroll bars are drawn over the rest). Only the pixels inside clip are touched.
void DrawScreenExtent(const ViewState& view, int column, Canvas& buffer, Rect clip);
inline void DrawScreenExtent(const ViewState& view, int column, Canvas& buffer) {
    DrawScreenExtent(view, column, buffer, buffer.Bounds());
}

// The four one-pixel edges of that frame, before the map area cuts them; all empty when the
// extent is.
std::array<Rect, 4> ScreenExtentEdges(const ViewState& view, int column);

}  // namespace zmap
