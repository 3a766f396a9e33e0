/*
 * Scales the two halves of the cursor picture onto a square around one cell.
 */
#include "view/DrawCursor.h"

namespace zmap {

void DrawCursor(const ViewState& view, const Pictures& pictures, Canvas& buffer) {
    const int zoom = view.zoomSize;
    // At zoom 16, cell (3, 2) gives a 20 by 20 square at (46, 30), so the picture keeps its size.
    const Rect square{view.cursorX * zoom - 2, view.cursorY * zoom - 2, zoom + 4, zoom + 4};
    buffer.StretchCopy(pictures.cursorFrame, {20, 0, 20, 20}, square, RasterOp::And);
    buffer.StretchCopy(pictures.cursorFrame, {0, 0, 20, 20}, square, RasterOp::Or);
}

}  // namespace zmap
