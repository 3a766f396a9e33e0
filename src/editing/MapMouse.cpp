#include "editing/MapMouse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editing/Palette.h"
#include "editing/Rounding.h"
#include "editing/Selection.h"
#include "editing/StrokeLine.h"

namespace zmap {

namespace {

using editing_detail::RoundToInt16;

using scroll_bar::kDownArrowTop;
using scroll_bar::kMapBottom;
using scroll_bar::kMapRight;
using scroll_bar::kRightArrowLeft;
using scroll_bar::kTrackStart;

int16_t ClampTo(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, std::max(low, high)));
}

bool IsFinite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

bool OutsideMapArea(double x, double y) {
    return x > kMapRight || y > kMapBottom;
}

// CursorX and CursorY from the pointer: (position - 8) / ZoomSize rounded half to even, the
// row kept within 0..15 and the column kept from going negative. The column has no upper
// clamp: the map area ends where the visible columns end.
void ApplyCursorCellRule(ViewState& view, double x, double y) {
    const double zoom = view.zoomSize;
    int cursorX = RoundToInt16((x - 8) / zoom);
    int cursorY = RoundToInt16((y - 8) / zoom);
    cursorY = std::clamp(cursorY, 0, kRows - 1);
    cursorX = std::max(cursorX, 0);
    view.cursorX = static_cast<int16_t>(cursorX);
    view.cursorY = static_cast<int16_t>(cursorY);
}

int CursorRow(const ViewState& view) {
    return view.cursorY + RowOffset(view.scrollY);
}
int CursorColumn(const ViewState& view) {
    return view.cursorX + view.scrollX;
}

// Writes the cursor cell; a cell outside the grid is skipped and reported as false.
bool WriteCursorCell(const MapMouseTarget& target, int16_t slot) {
    return target.document.SetCell(CursorRow(target.view), CursorColumn(target.view), slot);
}

GridCell CursorCell(const ViewState& view) {
    return {CursorRow(view), CursorColumn(view)};
}

// A write of a stroke move: every cell on the line from the stroke's last cell to the cursor
// cell (the last cell itself was written before), or the cursor cell alone at the stroke's
// start. Cells outside the grid are skipped; Dirty is set when one inside was written.
void WriteStroke(const MapMouseTarget& target, const std::optional<GridCell>& from, int16_t slot) {
    const GridCell here = CursorCell(target.view);
    bool wrote = false;
    if (from) {
        const std::vector<GridCell> line = CellsOnLine(*from, here);
        for (std::size_t i = 1; i < line.size(); ++i) {
            wrote = target.document.SetCell(line[i].row, line[i].column, slot) || wrote;
        }
    } else {
        wrote = WriteCursorCell(target, slot);
    }
    if (wrote) {
        target.document.MarkDirty();
    }
    if (target.pointer != nullptr) {
        target.pointer->strokeEnd = here;
    }
}

bool SelectingInEditMode(const MapMouseTarget& target) {
    return target.selection != nullptr && !target.tools.InBuildMode();
}

void DragHorizontally(const MapMouseTarget& target, double x) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    bars.horizontalDragging = true;
    bars.horizontalTabHot = true;
    const int16_t scrolled = RoundToInt16(x - bars.anchorX + view.scrollX);
    bars.anchorX = RoundToInt16(x);
    view.scrollX = ClampTo(scrolled, 0, target.tabs.MaxScrollX());
}

void DragVertically(const MapMouseTarget& target, double y) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    bars.verticalDragging = true;
    bars.verticalTabHot = true;
    const int16_t scrolled = RoundToInt16(y - bars.anchorY + view.scrollY);
    bars.anchorY = RoundToInt16(y);
    view.scrollY = ClampTo(scrolled, 0, target.tabs.MaxScrollY());
}

void StopPanning(ScrollBarState& bars) {
    if (bars.panning) {
        bars.panning = false;
        bars.horizontalDragging = false;
        bars.verticalDragging = false;
    }
}

// Ctrl alone begins a pan: both axes follow the pointer as in a tab drag, measured from where the
// pointer is now, until Ctrl goes up or the button is released. A move without Ctrl ends it, in
// case the release of Ctrl went to another program.
void FollowCtrl(const MapMouseTarget& target, int buttons, int modifiers, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    if ((modifiers & kCtrlKey) == 0) {
        bars.panHeldOff = false;
        StopPanning(bars);
        return;
    }
    if (modifiers == kCtrlKey && !bars.panning && !bars.panHeldOff) {
        bars.panning = true;
        bars.anchorX = RoundToInt16(x);
        bars.anchorY = RoundToInt16(y);
        bars.panFromScrollX = target.view.scrollX;
        bars.panFromScrollY = target.view.scrollY;
    }
    if (bars.panning) {
        bars.horizontalDragging = true;
        bars.verticalDragging = true;
        bars.panButtonHeld = bars.panButtonHeld || buttons != 0;
    }
}

void HandleMove(const MapMouseTarget& target, int buttons, int modifiers, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    const TabSizes& tabs = target.tabs;
    target.captions.status = SelectingInEditMode(target) ? kEditModeHint : kMapBoxHint;
    // Only a stroke write below keeps the stroke going; any other move ends it.
    std::optional<GridCell> strokeEnd;
    if (target.pointer != nullptr) {
        strokeEnd = target.pointer->strokeEnd;
        target.pointer->strokeEnd.reset();
        target.pointer->overMap.reset();
    }
    const bool left = buttons == kLeftButton;

    FollowCtrl(target, buttons, modifiers, x, y);

    // The hit areas are tested in this order; the earlier ones win where they overlap, and a
    // flag is cleared only when its own test is reached and fails.
    if (left && x > kMapRight && y > kMapBottom) {  // corner box
        view.zoomSize = kStandardZoom;
        return;
    }
    if (left && x < kTrackStart && y > kMapBottom) {
        view.scrollX = static_cast<int16_t>(std::max(view.scrollX - 1, 0));
        bars.leftArrowDown = true;
        return;
    }
    bars.leftArrowDown = false;
    if (left && x > kRightArrowLeft && y > kMapBottom) {
        view.scrollX = static_cast<int16_t>(std::min(view.scrollX + 1, tabs.MaxScrollX()));
        bars.rightArrowDown = true;
        return;
    }
    bars.rightArrowDown = false;
    if (left && x > kMapRight && y < kTrackStart) {
        view.scrollY = static_cast<int16_t>(std::max(view.scrollY - 1, 0));
        bars.upArrowDown = true;
        return;
    }
    bars.upArrowDown = false;
    if (left && x > kMapRight && y > kDownArrowTop) {
        view.scrollY = static_cast<int16_t>(std::min(view.scrollY + 1, tabs.MaxScrollY()));
        bars.downArrowDown = true;
        return;
    }
    bars.downArrowDown = false;

    const double hTabLeft = view.scrollX + kTrackStart;
    const bool onHTab = left && hTabLeft < x && x < hTabLeft + tabs.width && y > kMapBottom;
    if (onHTab || bars.horizontalDragging) {
        DragHorizontally(target, x);
        if (!bars.verticalDragging) {
            return;
        }
    } else {
        bars.horizontalTabHot = false;
    }

    const double vTabTop = view.scrollY + kTrackStart;
    const bool onVTab = left && x > kMapRight && vTabTop < y && y < vTabTop + tabs.height;
    if (onVTab || bars.verticalDragging) {
        DragVertically(target, y);
        return;
    }
    bars.verticalTabHot = false;

    if (OutsideMapArea(x, y)) {
        return;
    }
    ApplyCursorCellRule(view, x, y);
    target.captions.xyPos =
        std::to_string(CursorColumn(view)) + ", " + std::to_string(CursorRow(view));
    if (target.pointer != nullptr) {
        target.pointer->overMap = CursorCell(view);
    }

    // A write outside the grid is skipped and leaves Dirty as it was.
    if (buttons == kRightButton) {
        WriteStroke(target, strokeEnd, kEmptyCell);
        return;
    }
    if (modifiers == kShiftKey && HasSelection(target.tools)) {
        // A Shift stroke with no button held is a step of its own, until Shift goes up.
        target.document.BeginStep();
        WriteStroke(target, strokeEnd, target.tools.selectedSlot);
    }
}

}  // namespace

void MouseDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    // A press starts a gesture of its own, even while a Shift stroke is going on.
    target.document.EndStep();
    target.document.BeginStep();
    target.scrollBar.anchorX = RoundToInt16(x);
    target.scrollBar.anchorY = RoundToInt16(y);
    if (target.pointer != nullptr) {
        target.pointer->strokeEnd.reset();
    }
    HandleMove(target, buttons, modifiers, x, y);
    if (SelectingInEditMode(target) && buttons == kLeftButton && !target.scrollBar.Dragging() &&
        !OutsideMapArea(x, y)) {
        SelectionPress(*target.selection, CursorRow(target.view), CursorColumn(target.view));
    }
}

void MouseMove(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    HandleMove(target, buttons, modifiers, x, y);
    Selection* selection = target.selection;
    if (selection == nullptr || selection->gesture == SelectionGesture::None) {
        return;
    }
    if ((buttons & kLeftButton) == 0) {
        SelectionRelease(target.document, *selection);  // the release went elsewhere
    } else if (!target.scrollBar.Dragging() && !OutsideMapArea(x, y)) {
        SelectionDrag(*selection, CursorRow(target.view), CursorColumn(target.view));
    }
}

void MouseUp(const MapMouseTarget& target, int buttons, int /*modifiers*/, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    ScrollBarState& bars = target.scrollBar;
    Selection* selection = target.selection;
    if (buttons == kLeftButton && selection != nullptr &&
        selection->gesture != SelectionGesture::None) {
        // The release cell ends the selection or the move; outside the map the last one counts.
        if (!bars.Dragging() && !OutsideMapArea(x, y)) {
            ApplyCursorCellRule(target.view, x, y);
            SelectionDrag(*selection, CursorRow(target.view), CursorColumn(target.view));
        }
        SelectionRelease(target.document, *selection);
    }
    // The release that ends a tab drag or a pan writes nothing, wherever it happens.
    if (bars.Dragging() || bars.panButtonHeld) {
        bars.horizontalDragging = false;
        bars.verticalDragging = false;
        bars.panning = false;
        bars.panButtonHeld = false;
        return;
    }
    if (OutsideMapArea(x, y)) {
        return;
    }
    ApplyCursorCellRule(target.view, x, y);
    // Unlike a move, a release counts as a change even when its cell lies outside the grid.
    if (buttons == kRightButton) {
        // The last stretch of a quick drag, from its last move to the release, is erased too.
        if (target.pointer != nullptr && target.pointer->strokeEnd) {
            WriteStroke(target, target.pointer->strokeEnd, kEmptyCell);
            target.pointer->strokeEnd.reset();
        }
        WriteCursorCell(target, kEmptyCell);
        target.document.MarkDirty();
    } else if ((buttons == kLeftButton || buttons == kMiddleButton) && HasSelection(target.tools)) {
        // Only the left and middle buttons place; a side button (no bit) does nothing.
        WriteCursorCell(target, target.tools.selectedSlot);
        target.document.MarkDirty();
    }
}

void ShiftDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    MouseMove(target, buttons, modifiers | kShiftKey, x, y);
}

void CtrlUp(ScrollBarState& bars) {
    bars.panHeldOff = false;
    StopPanning(bars);
}

void KeyWithCtrl(ViewState& view, ScrollBarState& bars) {
    if (bars.panning) {
        view.scrollX = bars.panFromScrollX;
        view.scrollY = bars.panFromScrollY;
        StopPanning(bars);
    }
    bars.panHeldOff = true;
}

void EndMapGesture(Document& document) {
    document.EndStep();
}

}  // namespace zmap
