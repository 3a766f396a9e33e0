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
    state.toolSet.Active(state.tools).Cancel(ToolContextOf(state, document));
    Result used = UseAsBrush(state.tools, block);
    Deselect(state.selection);
    Report(state.captions, "Brush: " + std::to_string(block.columns) + " \xc3\x97 " +
                               std::to_string(block.rows) +
                               " cells. Click: Stamp --- Shift: Stamp Along --- Esc: Single Piece");
    return used;
}

std::optional<ToolPreview> ToolPreviewOf(const WindowState& state) {
    return ToolPreviewOf(state.tools, state.toolSet, state.selection.area, state.pointer.overMap);
}

}  // namespace zmap
