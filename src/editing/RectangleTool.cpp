/*
 * Fills or empties a dragged rectangle in one commit when the button is released. The free
 * functions work on a RectangleDrag, and RectangleTool feeds its own drag to them from the pointer
 * events. The anchor alone says whether a drag is running, so ending one means dropping it, while
 * corner and slot keep their last values. Preview and release take their area from the same
 * DraggedArea, which keeps what is shown equal to what is written.
 */
#include "editing/RectangleTool.h"

#include <algorithm>

#include "editing/ButtonPiece.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"
#include "editing/ToolEdit.h"

namespace zmap {

namespace {

// Moves a cell outside the level to the nearest edge cell, so row -3, column 5 becomes row 0,
// column 5. Anchor and corner both pass through here before they are stored.
GridCell InsideLevel(GridCell cell) {
    return {std::clamp(cell.row, 0, kRows - 1), std::clamp(cell.column, 0, kColumns - 1)};
}

// The rectangle between anchor and corner, cut to the bounds the selection sets. Empty without a
// drag, and also when nothing is left after the cut; RectangleRelease reports both cases the same
// way.
std::optional<CellArea> DraggedArea(const RectangleDrag& drag,
                                    const std::optional<CellArea>& selection) {
    if (!drag.anchor) {
        return std::nullopt;
    }
    return CellsWithin(
        AreaBetween(drag.anchor->row, drag.anchor->column, drag.corner.row, drag.corner.column),
        ToolBounds(selection));
}

}  // namespace

void RectanglePress(RectangleDrag& drag, GridCell cell, int16_t slot) {
    drag.anchor = InsideLevel(cell);
    drag.corner = *drag.anchor;
    drag.slot = slot;
}

void RectangleMove(RectangleDrag& drag, GridCell cell) {
    if (drag.anchor) {
        drag.corner = InsideLevel(cell);
    }
}

void RectangleCancel(RectangleDrag& drag) {
    drag.anchor.reset();
}

std::optional<int> RectangleRelease(Document& document, RectangleDrag& drag, GridCell cell,
                                    const std::optional<CellArea>& selection) {
    RectangleMove(drag, cell);
    // The area and the active flag have to be taken before the anchor is dropped, since both
    // depend on it.
    const std::optional<CellArea> area = DraggedArea(drag, selection);
    const int16_t slot = drag.slot;
    const bool wasActive = drag.Active();
    drag.anchor.reset();
    if (!wasActive || !area) {
        return std::nullopt;
    }
    // The fill goes into a copy of the grid, and the document gets the finished result in a single
    // commit. Bottom() and Right() belong to the area, hence the <= in the loops.
    Map result = document.Grid();
    for (int row = area->top; row <= area->Bottom(); ++row) {
        for (int column = area->left; column <= area->Right(); ++column) {
            result.Set(row, column, slot);
        }
    }
    return CommitCells(document, result, "Rectangle");
}

std::optional<ToolPreview> RectanglePreview(const RectangleDrag& drag,
                                            const std::optional<CellArea>& selection) {
    const std::optional<CellArea> area = DraggedArea(drag, selection);
    if (!area) {
        return std::nullopt;
    }
    ToolPreview preview;
    preview.cells.rows = area->rows;
    preview.cells.columns = area->columns;
    // One copy of the slot for each cell: an area of 3 rows and 4 columns gives 12.
    preview.cells.cells.assign(static_cast<std::size_t>(area->rows * area->columns), drag.slot);
    preview.top = area->top;
    preview.left = area->left;
    return preview;
}

std::string RectangleMessage(const std::optional<int>& changed, int16_t slot) {
    // A count of 0 is still a result and gets the filled or emptied wording; only a missing count
    // means no cell could be written.
    if (!changed) {
        return "Nothing filled: the rectangle is outside the selection.";
    }
    return slot == kEmptyCell ? EmptiedMessage(*changed) : FilledMessage(*changed);
}

void RectangleTool::Press(const ToolContext& context, const PointerEvent& press) {
    if (!press.OnLevel()) {
        return;  // a drag starts on a cell of the level; once begun it may leave it
    }
    // If a drag is already running, this press first moves its corner; a button that yields a
    // piece then starts the drag afresh from this cell.
    RectangleMove(drag_, *press.cell);
    if (const std::optional<int16_t> piece = PieceOfButton(context.tools, press.buttons)) {
        RectanglePress(drag_, *press.cell, *piece);
    } else if (Places(press.buttons)) {
        Report(context.captions, kChooseAPiece);
    }
}

void RectangleTool::Move(const ToolContext& /*context*/, const PointerEvent& move) {
    if (move.cell) {
        RectangleMove(drag_, *move.cell);
    }
}

void RectangleTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!writes) {
        RectangleCancel(drag_);
        return;
    }
    if (!drag_.Active()) {
        return;
    }
    const int16_t piece = drag_.slot;
    // The drag is known to be active here, so a missing count can only mean that the rectangle
    // lies outside the selection, as the message says.
    const std::optional<int> changed = RectangleRelease(
        context.document, drag_, release.cell.value_or(drag_.corner), context.SelectedArea());
    Report(context.captions, RectangleMessage(changed, piece));
}

bool RectangleTool::Cancel(const ToolContext& /*context*/) {
    // Read before the cancel, which would make it false every time.
    const bool active = drag_.Active();
    RectangleCancel(drag_);
    return active;
}

const char* RectangleTool::Hint() const {
    return "Drag: Fill A Rectangle --- Right Drag: Empty A Rectangle --- Esc: Cancel --- Ctrl To "
           "PAN";
}

std::optional<ToolPreview> RectangleTool::Preview(
    const ToolState& /*tools*/, const Map& /*grid*/, const std::optional<CellArea>& selection,
    const std::optional<GridCell>& /*pointer*/) const {
    return RectanglePreview(drag_, selection);
}

ToolGesture RectangleTool::Status() const {
    // After a drag, corner and slot are leftovers; the empty anchor tells the reader to disregard
    // them.
    return {drag_.anchor, drag_.corner, drag_.slot};
}

bool RectangleTool::ReachesOutOfView(const ToolContext& /*context*/, int buttons,
                                     int /*modifiers*/) const {
    return drag_.Active() && buttons != 0;
}

}  // namespace zmap
