#pragma once

#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/ViewState.h"

namespace zmap {

// A blue frame around the hovered cell (the view's cursor, counted from the first visible
// cell), reaching 2 pixels past the cell on every side: the mask half of the cursor picture is
// ANDed in (the frame turns black, the inside keeps the map), then the image half is ORed in
// (the frame turns blue, the inside still keeps the map). Only build mode shows it.
// Only the pixels inside clip are touched.
void DrawCursor(const ViewState& view, const Pictures& pictures, Canvas& buffer, Rect clip);
inline void DrawCursor(const ViewState& view, const Pictures& pictures, Canvas& buffer) {
    DrawCursor(view, pictures, buffer, buffer.Bounds());
}

// The pixels the cursor covers.
Rect CursorRectangle(const ViewState& view);

}  // namespace zmap
