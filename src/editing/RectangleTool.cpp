/*
 * Runs the rectangle tool from press to release, with the state of a drag held in RectangleDrag.
 * The press sets the anchor, moves carry the corner, and the release fills the area and clears the
 * anchor, whose presence marks the drag as active. Preview and release both take their area from
 * DraggedArea, so they agree on the cells as long as they get the same selection.
 */
#include "editing/RectangleTool.h"

#include <algorithm>

#include "editing/Selection.h"
#include "editing/ToolEdit.h"

namespace zmap {

namespace {

GridCell InsideLevel(GridCell cell) {
    return {std::clamp(cell.row, 0, kRows - 1), std::clamp(cell.column, 0, kColumns - 1)};
}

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
    // The release cell becomes the last corner, so a release without a move before it still
    // counts.
    RectangleMove(drag, cell);
    // The area has to be worked out while the anchor is set, since DraggedArea gives nothing
    // without one.
    const std::optional<CellArea> area = DraggedArea(drag, selection);
    const int16_t slot = drag.slot;
    const bool wasActive = drag.Active();
    drag.anchor.reset();
    if (!wasActive || !area) {
        return std::nullopt;
    }
    Map result = document.Grid();
    for (int row = area->top; row <= area->Bottom(); ++row) {
        for (int column = area->left; column <= area->Right(); ++column) {
            result.Set(row, column, slot);
        }
    }
    return CommitCells(document, result);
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
    // One entry per cell: 3 rows by 5 columns gives 15 copies of the slot.
    preview.cells.cells.assign(static_cast<std::size_t>(area->rows * area->columns), drag.slot);
    preview.top = area->top;
    preview.left = area->left;
    return preview;
}

std::string RectangleMessage(const std::optional<int>& changed, int16_t slot) {
    // No value and zero differ: a count of 0 still reads "Filled 0 cells."
    if (!changed) {
        return "Nothing filled: the rectangle is outside the selection.";
    }
    return slot == kEmptyCell ? EmptiedMessage(*changed) : FilledMessage(*changed);
}

}  // namespace zmap
