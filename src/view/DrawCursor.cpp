/*
 * Masks and then paints the hover frame, both times over the rectangle CursorRectangle works out.
 */
#include "view/DrawCursor.h"

namespace zmap {

Rect CursorRectangle(const ViewState& view) {
    const int zoom = view.zoomSize;
    // At zoom 16, cell (3, 1) gives {46, 14, 20, 20}, the size of each picture half, so nothing is
    // scaled.
    return {view.cursorX * zoom - 2, view.cursorY * zoom - 2, zoom + 4, zoom + 4};
}

void DrawCursor(const ViewState& view, const Pictures& pictures, Canvas& buffer, Rect clip) {
    const Rect square = CursorRectangle(view);
    // The And must come first: after the Or it would turn the blue frame black.
    buffer.StretchCopy(pictures.cursorFrame, {20, 0, 20, 20}, square, clip, RasterOp::And);
    buffer.StretchCopy(pictures.cursorFrame, {0, 0, 20, 20}, square, clip, RasterOp::Or);
}

}  // namespace zmap
