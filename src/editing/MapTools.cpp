/*
 * Routes mouse events at a grid cell to the fill, rectangle or stamp code, and tells the caller
 * whether the event was used up. A rectangle drag runs from ToolPress through ToolMove to
 * ToolRelease, while a fill is written on release alone. What must outlast one event lives in the
 * ToolGestures of the target; without it the handlers do nothing and the caller carries on as if
 * no tool were active. Written cells are followed by a count in the captions.
 */
#include "editing/MapTools.h"

#include "editing/FloodFill.h"
#include "editing/MapMouse.h"
#include "editing/Palette.h"
#include "editing/StatusReport.h"
#include "editing/StrokeLine.h"
#include "editing/ToolChoice.h"

namespace zmap {

namespace {

constexpr const char* kChooseAPiece = "Choose a piece in the palette first.";
constexpr const char* kFillHint =
    "Left Click: Fill The Area --- Right Click: Empty The Area --- Ctrl To PAN";
constexpr const char* kRectangleHint =
    "Drag: Fill A Rectangle --- Right Drag: Empty A Rectangle --- Esc: Cancel --- Ctrl To PAN";

std::optional<CellArea> SelectedArea(const MapMouseTarget& target) {
    return target.selection != nullptr ? target.selection->area : std::nullopt;
}

// Compares whole values rather than testing bits, so a combined value such as left plus right (1 +
// 2 = 3) does not place.
bool Places(int buttons) {
    return buttons == kLeftButton || buttons == kMiddleButton;
}

// The piece a button fills with: the palette's for the left and middle buttons, empty for the
// right one; nothing when the palette has none selected or for another button.
std::optional<int16_t> PieceOf(const MapMouseTarget& target, int buttons) {
    // Tested before the palette, so emptying works with no piece chosen.
    if (buttons == kRightButton) {
        return kEmptyCell;
    }
    if (Places(buttons) && HasSelection(target.tools)) {
        return target.tools.selectedSlot;
    }
    return std::nullopt;
}

}  // namespace

bool ToolMove(const MapMouseTarget& target, int buttons, int modifiers, GridCell here,
              const std::optional<GridCell>& strokeEnd) {
    ToolGestures* gestures = target.toolGestures;
    if (gestures == nullptr) {
        return false;
    }
    switch (target.tools.currentTool) {
        case kFillTool:
            return true;  // a fill acts on the release alone
        case kRectangleTool:
            RectangleMove(gestures->rectangle, here);
            return true;
        default:
            break;
    }
    // Returning false leaves the event to the caller's single-piece handling, which also does the
    // brush's right-button erasing.
    if (!target.tools.StampsBrush() || buttons == kRightButton) {
        return false;
    }
    if (modifiers == kShiftKey) {
        // A Shift stroke with the brush is a step of its own, until Shift goes up.
        target.document.BeginStep();
        // With no earlier stroke cell this is a new stroke, so both the record of its stamps and
        // its running count must start afresh; otherwise the previous stroke would leak into this
        // one.
        if (!strokeEnd) {
            gestures->stampStroke = StampStroke{};
            gestures->stampStrokeCells = 0;
        }
        const std::vector<GridCell> line =
            strokeEnd ? CellsOnLine(*strokeEnd, here) : std::vector<GridCell>{here};
        // The count adds up over the stroke: moves that change 4 and then 2 cells report 4 and
        // then 6.
        gestures->stampStrokeCells += StampAlong(target.document, *target.tools.brush,
                                                 gestures->stampStroke, line, SelectedArea(target));
        Report(target.captions, StampedMessage(gestures->stampStrokeCells));
        if (target.pointer != nullptr) {
            target.pointer->strokeEnd = here;
        }
    }
    // The brush takes moves without Shift too, though they write nothing, so that no single piece
    // is placed under it.
    return true;
}

void ToolPress(const MapMouseTarget& target, int buttons, GridCell here) {
    if (target.toolGestures == nullptr || target.tools.currentTool != kRectangleTool) {
        return;
    }
    // The piece is settled at the press and handed to the drag. With none chosen no drag starts,
    // and a placing button gets the caption instead.
    if (const std::optional<int16_t> piece = PieceOf(target, buttons)) {
        RectanglePress(target.toolGestures->rectangle, here, *piece);
    } else if (Places(buttons)) {
        Report(target.captions, kChooseAPiece);
    }
}

bool ToolRelease(const MapMouseTarget& target, int buttons, std::optional<GridCell> here) {
    ToolGestures* gestures = target.toolGestures;
    if (gestures == nullptr) {
        return false;
    }
    const std::optional<CellArea> selection = SelectedArea(target);
    switch (target.tools.currentTool) {
        case kFillTool: {
            const std::optional<int16_t> piece = PieceOf(target, buttons);
            // Checked before the piece, so a release off the grid is used up without asking for a
            // palette choice.
            if (!here) {
                return true;
            }
            if (!piece) {
                if (Places(buttons)) {
                    Report(target.captions, kChooseAPiece);
                }
                return true;
            }
            const std::optional<int> changed = FloodFill(target.document, selection, *here, *piece);
            Report(target.captions, FloodFillMessage(changed, *piece, selection));
            return true;
        }
        case kRectangleTool: {
            RectangleDrag& drag = gestures->rectangle;
            // Reached for instance when Esc cancelled the drag while the button was still down.
            // The release is still taken, so it does not place a single piece.
            if (!drag.Active()) {
                return true;
            }
            // Copied before the drag is passed on, so the caption names the piece the drag held
            // when it ended.
            const int16_t piece = drag.slot;
            // A release with no cell under the pointer falls back on the corner stored in the
            // drag.
            const std::optional<int> changed =
                RectangleRelease(target.document, drag, here.value_or(drag.corner), selection);
            Report(target.captions, RectangleMessage(changed, piece));
            return true;
        }
        default:
            break;
    }
    if (!target.tools.StampsBrush() || !Places(buttons)) {
        return false;
    }
    if (!here) {
        return true;
    }
    if (target.pointer != nullptr && target.pointer->strokeEnd) {
        // The release ends a Shift stroke dragged with the button held: its cell belongs to the
        // stroke, which stamps nothing over its own stamps and counts as a whole.
        gestures->stampStrokeCells += StampAlong(target.document, *target.tools.brush,
                                                 gestures->stampStroke, {*here}, selection);
        Report(target.captions, StampedMessage(gestures->stampStrokeCells));
        return true;
    }
    const int changed = StampOnce(target.document, *target.tools.brush, *here, selection);
    Report(target.captions, StampedMessage(changed));
    return true;
}

const char* BuildModeHint(const ToolState& tools) {
    switch (tools.currentTool) {
        case kFillTool:
            return kFillHint;
        case kRectangleTool:
            return kRectangleHint;
        default:
            return kMapHint;
    }
}

// Does not look at the current tool, so a drag is dropped even if the tool has changed since the
// press.
void ToolDragAbandoned(const MapMouseTarget& target) {
    if (target.toolGestures != nullptr) {
        RectangleCancel(target.toolGestures->rectangle);
    }
}

std::optional<ToolPreview> ToolPreviewOf(const ToolState& tools, const ToolGestures& gestures,
                                         const std::optional<CellArea>& selection,
                                         const std::optional<GridCell>& pointer) {
    if (tools.currentTool == kRectangleTool) {
        return RectanglePreview(gestures.rectangle, selection);
    }
    // The brush is dereferenced only after StampsBrush has agreed; the same check guards it in
    // ToolMove and ToolRelease.
    if (tools.StampsBrush() && pointer) {
        return StampPreview(*tools.brush, *pointer, selection);
    }
    return std::nullopt;
}

// One call undoes one thing: while a drag is active the brush stays, and a second call is needed
// to put it away.
bool CancelToolGesture(ToolState& tools, ToolGestures& gestures) {
    if (gestures.rectangle.Active()) {
        RectangleCancel(gestures.rectangle);
        return true;
    }
    return PutBrushAway(tools);
}

}  // namespace zmap
