#include "view/DrawCursor.h"

namespace zmap {

void DrawCursor(const Editor& editor, const Pictures& pictures, Canvas& buffer) {
    if (editor.CurrentTool == kEditTool) {
        return;
    }
    const int zoom = editor.ZoomSize;
    const Rect square{editor.CursorX * zoom - 2, editor.CursorY * zoom - 2, zoom + 4, zoom + 4};
    buffer.StretchCopy(pictures.CursorSel, {20, 0, 20, 20}, square, RasterOp::And);
    buffer.StretchCopy(pictures.CursorSel, {0, 0, 20, 20}, square, RasterOp::Or);
}

}  // namespace zmap
