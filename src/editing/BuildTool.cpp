/*
 * Routes pointer events on the map to the single-piece functions. Press and move share one call,
 * so a cell is written as soon as the pointer reaches it, while a release has its own call and is
 * dropped when it may not write or has no cell.
 */
#include "editing/BuildTool.h"

#include "editing/ButtonPiece.h"
#include "editing/Palette.h"
#include "editing/SinglePiece.h"
#include "editing/StatusReport.h"

namespace zmap {

void BuildTool::Press(const ToolContext& context, const PointerEvent& press) {
    SinglePieceMove(context, press);
}

void BuildTool::Move(const ToolContext& context, const PointerEvent& move) {
    SinglePieceMove(context, move);
}

void BuildTool::Release(const ToolContext& context, const PointerEvent& release, bool writes) {
    if (!writes || !release.cell) {
        return;
    }
    // A right-button release passes this test, since erasing needs no chosen piece.
    if (Places(release.buttons) && !HasChosenPiece(context.tools) && release.OnLevel()) {
        Report(context.captions, kChooseAPiece);  // rather than a click that places nothing
        return;
    }
    SinglePieceRelease(context, release.buttons, *release.cell);
}

bool BuildTool::Cancel(const ToolContext& /*context*/) {
    return false;  // every cell is written as the pointer reaches it
}

bool BuildTool::ReachesOutOfView(const ToolContext& context, int buttons, int modifiers) const {
    return buttons == 0 && modifiers == kShiftKey && context.document.StepIsOpen() &&
           HasChosenPiece(context.tools);
}

}  // namespace zmap
