/*
 * Frames a block of cells by dragging and hands a copy of it to the stamp as its brush. A set
 * anchor_ is what marks a drag in progress: a left press on the level sets it, moves shift only
 * the opposite corner, and a release or cancel clears it. The document's cells are only read.
 */
#include "editing/CaptureTool.h"

#include <algorithm>

#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolChoice.h"

namespace zmap {

namespace {

// Pulls a corner dragged off the level back to the nearest cell: row 18 becomes 15, column -2
// becomes 0.
GridCell InsideLevel(GridCell cell) {
    return {std::clamp(cell.row, 0, kRows - 1), std::clamp(cell.column, 0, kColumns - 1)};
}

}  // namespace

// Dereferences anchor_, so it may be called only while a drag is in progress.
CellArea CaptureTool::Framed() const {
    return AreaBetween(anchor_->row, anchor_->column, corner_.row, corner_.column);
}

void CaptureTool::Press(const ToolContext& /*context*/, const PointerEvent& press) {
    if (press.buttons != kLeftButton || !press.OnLevel()) {
        return;
    }
    anchor_ = *press.cell;
    corner_ = *press.cell;
}

void CaptureTool::Move(const ToolContext& /*context*/, const PointerEvent& move) {
    if (anchor_ && move.cell && (move.buttons & kLeftButton) != 0) {
        corner_ = InsideLevel(*move.cell);
    }
}

void CaptureTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!anchor_ || release.buttons != kLeftButton) {
        return;
    }
    // A release that may not write still has to end the drag, or the anchor would stay set.
    if (!writes) {
        Cancel(context);
        return;
    }
    // Without a cell, the corner stays where the last move put it.
    if (release.cell) {
        corner_ = InsideLevel(*release.cell);
    }
    // Copied before Cancel, which clears the anchor that Framed reads.
    const Block block = CopyCells(context.document.Grid(), Framed());
    Cancel(context);
    if (!UseAsBrush(context.tools, block).Ok()) {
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
    return active;
}

const char* CaptureTool::Hint() const {
    return "Drag: Take The Cells As The Brush --- Esc: Cancel --- Ctrl To PAN";
}

std::optional<ToolPreview> CaptureTool::Preview(const ToolState& /*tools*/, const Map& grid,
                                                const std::optional<CellArea>& /*selection*/,
                                                const std::optional<GridCell>& /*pointer*/) const {
    if (!anchor_) {
        return std::nullopt;
    }
    const CellArea area = Framed();
    return ToolPreview{CopyCells(grid, area), area.top, area.left};  // the cells as they are
}

ToolGesture CaptureTool::Status() const {
    return {anchor_, corner_, kEmptyCell};
}

bool CaptureTool::ReachesOutOfView(const ToolContext& /*context*/, int buttons,
                                   int /*modifiers*/) const {
    return anchor_.has_value() && buttons != 0;
}

}  // namespace zmap
