/*
 * Feeds the map's pointer events to the edit selection and, alongside it, to the single-piece
 * functions. The gesture lives in the shared Selection rather than in the tool, so each handler
 * checks it there before dragging or ending it. Without a selection in the context, only the
 * single-piece part runs.
 */
#include "editing/EditTool.h"

#include "editing/Selection.h"
#include "editing/SinglePiece.h"

namespace zmap {

void EditTool::Press(const ToolContext& context, const PointerEvent& press) {
    SinglePieceMove(context, press);
    if (context.selection != nullptr && press.buttons == kLeftButton && press.OnLevel()) {
        SelectionPress(*context.selection, press.cell->row, press.cell->column);
    }
}

void EditTool::Move(const ToolContext& context, const PointerEvent& move) {
    SinglePieceMove(context, move);
    Selection* selection = context.selection;
    if (selection == nullptr || selection->gesture == SelectionGesture::None) {
        return;
    }
    // A move reports every held button, so the bit is tested: left plus right (3) keeps the drag
    // going, where an equality test would end it.
    if ((move.buttons & kLeftButton) == 0) {
        SelectionRelease(context.document, *selection);  // the release went elsewhere
    } else if (move.cell) {
        SelectionDrag(*selection, move.cell->row, move.cell->column);
    }
}

void EditTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    Selection* selection = context.selection;
    if (release.buttons == kLeftButton && selection != nullptr &&
        selection->gesture != SelectionGesture::None) {
        // The release cell ends the selection or the move; outside the map the last one counts.
        if (release.cell) {
            SelectionDrag(*selection, release.cell->row, release.cell->column);
        }
        SelectionRelease(context.document, *selection);
    }
    // Only this part depends on writes; a selection gesture above ends even when it is false.
    if (writes && release.cell) {
        SinglePieceRelease(context, release.buttons, *release.cell);
    }
}

bool EditTool::Cancel(const ToolContext& context) {
    if (context.selection == nullptr || context.selection->gesture == SelectionGesture::None) {
        return false;
    }
    EndSelectionGesture(context.document, *context.selection);
    return true;
}

}  // namespace zmap
