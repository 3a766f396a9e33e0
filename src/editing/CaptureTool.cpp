#include "editing/CaptureTool.h"

#include <algorithm>

#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"

namespace zmap {

namespace {

GridCell InsideLevel(GridCell cell) {
    return {std::clamp(cell.row, 0, kRows - 1), std::clamp(cell.column, 0, kColumns - 1)};
}

}  // namespace

void CaptureTool::Frame(const ToolContext& context, GridCell cell) {
    corner_ = InsideLevel(cell);
    const CellArea area = AreaBetween(anchor_->row, anchor_->column, corner_.row, corner_.column);
    framed_ = ToolPreview{CopyCells(context.document.Grid(), area), area.top, area.left};
}

void CaptureTool::Press(const ToolContext& context, const PointerEvent& press) {
    if (press.buttons != kLeftButton || !press.OnLevel()) {
        return;
    }
    anchor_ = *press.cell;
    Frame(context, *press.cell);
}

void CaptureTool::Move(const ToolContext& context, const PointerEvent& move) {
    if (anchor_ && move.cell && (move.buttons & kLeftButton) != 0) {
        Frame(context, *move.cell);
    }
}

void CaptureTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!anchor_ || release.buttons != kLeftButton) {
        return;
    }
    if (!writes) {
        Cancel(context);
        return;
    }
    if (release.cell) {
        Frame(context, *release.cell);
    }
    const Block block = framed_->cells;
    Cancel(context);
    if (!UseAsBrush(context.tools, block).ok()) {
        return;
    }
    // A selection would bound every stamp of the new brush: it goes, as with the clipboard's.
    if (context.selection != nullptr) {
        Deselect(*context.selection);
    }
    Report(context.captions, BrushReport(block));
}

bool CaptureTool::Cancel(const ToolContext& /*context*/) {
    const bool active = anchor_.has_value();
    anchor_.reset();
    framed_.reset();
    return active;
}

const char* CaptureTool::Hint() const {
    return "Drag: Take The Cells As The Brush --- Esc: Cancel --- Ctrl To PAN";
}

std::optional<ToolPreview> CaptureTool::Preview(const ToolState& /*tools*/,
                                                const std::optional<CellArea>& /*selection*/,
                                                const std::optional<GridCell>& /*pointer*/) const {
    return framed_;
}

ToolGesture CaptureTool::Status() const {
    return {anchor_, corner_, kEmptyCell};
}

bool CaptureTool::ReachesOutOfView(const ToolContext& /*context*/, int buttons,
                                   int /*modifiers*/) const {
    return anchor_.has_value() && buttons != 0;
}

}  // namespace zmap
