#include "editing/SinglePiece.h"

#include "editing/Palette.h"
#include "editing/StrokeLine.h"

namespace zmap {

namespace {

// A write of a stroke move: every cell on the line from the stroke's last cell to cell (the
// last cell itself was written before), or cell alone at the stroke's start.
void WriteStroke(const ToolContext& context, GridCell cell, const std::optional<GridCell>& from,
                 int16_t slot) {
    if (from) {
        const std::vector<GridCell> line = CellsOnLine(*from, cell);
        for (std::size_t i = 1; i < line.size(); ++i) {
            context.document.SetCell(line[i].row, line[i].column, slot);
        }
    } else {
        context.document.SetCell(cell.row, cell.column, slot);
    }
    if (context.pointer != nullptr) {
        context.pointer->strokeEnd = cell;
    }
}

}  // namespace

void EraseAlong(const ToolContext& context, GridCell cell,
                const std::optional<GridCell>& strokeEnd) {
    WriteStroke(context, cell, strokeEnd, kEmptyCell);
}

void SinglePieceMove(const ToolContext& context, const PointerEvent& event) {
    if (!event.cell) {
        return;
    }
    if (event.buttons == kRightButton) {
        EraseAlong(context, *event.cell, event.strokeEnd);
        return;
    }
    if (event.modifiers == kShiftKey && HasChosenPiece(context.tools)) {
        // A Shift stroke with no button held is a step of its own, until Shift goes up.
        context.document.BeginStep("Paint");
        WriteStroke(context, *event.cell, event.strokeEnd, context.tools.selectedSlot);
    }
}

void SinglePieceRelease(const ToolContext& context, int buttons, GridCell cell) {
    // A release that leaves its cell as it was (or whose cell lies outside the grid) changes
    // nothing, and the map stays as it was.
    if (buttons == kRightButton) {
        // The last stretch of a quick drag, from its last move to the release, is erased too.
        if (context.pointer != nullptr && context.pointer->strokeEnd) {
            EraseAlong(context, cell, context.pointer->strokeEnd);
            context.pointer->strokeEnd.reset();
        }
        context.document.SetCell(cell.row, cell.column, kEmptyCell);
    } else if ((buttons == kLeftButton || buttons == kMiddleButton) &&
               HasChosenPiece(context.tools)) {
        // Only the left and middle buttons place; a side button (no bit) does nothing.
        context.document.SetCell(cell.row, cell.column, context.tools.selectedSlot);
    }
}

}  // namespace zmap
