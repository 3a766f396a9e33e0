/*
 * Turns a block of cells into the brush, with the selection and status line brought along, and
 * passes the window's state to the preview.
 */
#include "editing/WindowTools.h"

#include <string>

#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"

namespace zmap {

Result MakeBrush(WindowState& state, Document& document, const Block& block) {
    if (block.IsEmpty()) {
        return UseAsBrush(state.tools, block);  // refused: nothing changes
    }
    // Must precede UseAsBrush, which makes the stamp active; Cancel would then reach the stamp and
    // not the tool whose gesture is open.
    state.toolSet.Active(state.tools).Cancel(ToolContextOf(state, document));
    Result used = UseAsBrush(state.tools, block);
    Deselect(state.selection);
    Report(state.captions, BrushReport(block));
    return used;
}

bool UseSelectionAsBrush(WindowState& state, Document& document) {
    if (state.tools.InBuildMode() || !state.selection.area) {
        return false;
    }
    // The cells are copied before MakeBrush runs, since it drops the selection.
    return MakeBrush(state, document, CopySelection(document, state.selection)).Ok();
}

std::optional<ToolPreview> ToolPreviewOf(const WindowState& state, const Map& grid) {
    return ToolPreviewOf(state.tools, state.toolSet, grid, state.selection.area,
                         state.pointer.overMap);
}

}  // namespace zmap
