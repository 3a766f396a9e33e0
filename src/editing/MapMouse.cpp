#include "editing/MapMouse.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "editing/CursorRule.h"
#include "editing/Rounding.h"
#include "editing/Selection.h"
#include "editing/StatusReport.h"

namespace zmap {

namespace {

using editing_detail::RoundToInt16;

int16_t ClampTo(int value, int low, int high) {
    return static_cast<int16_t>(std::clamp(value, low, std::max(low, high)));
}

bool IsFinite(float x, float y) {
    return std::isfinite(x) && std::isfinite(y);
}

ViewGeometry GeometryOf(const MapMouseTarget& target) {
    return zmap::GeometryOf(target.view, target.tabs);
}

bool OutsideMapArea(const MapMouseTarget& target, double x, double y) {
    return !GeometryOf(target).InMapArea(x, y);
}

// The cursor follows the pointer (editing/CursorRule.h); over no cell of the level no cursor is
// drawn. Returns the level's cell under the pointer, which may lie beyond the level.
GridCell ApplyCursorCellRule(ViewState& view, double x, double y) {
    const CursorAt at = CursorRuleAt(view, x, y);
    view.cursorX = at.cursorX;
    view.cursorY = at.cursorY;
    view.cursorOnLevel = at.OnLevel();
    return at.cell;
}

// A drag moves the tab by the pointer's pixels since the anchor; the scroll position is the one
// whose tab lies nearest. Where a tab moves more than one pixel per unit (a box larger than
// the default), the pixels that the rounding has not passed on stay in the anchor, so that a
// slow drag moves the view as far as a quick one. In the default box nothing stays behind.
// A pan is a gesture over the map rather than a drag along the troughs: it moves the view one
// scroll unit a pixel (a column across), as the tabs do in the default box, at every box size.
struct DragStep {
    int16_t scroll;
    int16_t anchor;
};
template <typename TabOffset, typename ScrollAt>
DragStep Dragged(double pointer, int16_t anchor, int scroll, int maxScroll, TabOffset tabOffset,
                 ScrollAt scrollAt) {
    const int16_t offset = RoundToInt16(pointer - anchor + tabOffset(scroll));
    const int unclamped = scrollAt(offset);
    const int behind = offset - tabOffset(unclamped);
    return {ClampTo(unclamped, 0, maxScroll), static_cast<int16_t>(RoundToInt16(pointer) - behind)};
}

void DragHorizontally(const MapMouseTarget& target, double x) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    bars.horizontalDragging = true;
    bars.horizontalTabHot = true;
    const ViewGeometry geometry = GeometryOf(target);
    const bool pan = bars.panning;
    const DragStep step = Dragged(
        x, bars.anchorX, view.scrollX, geometry.MaxScrollX(),
        [&](int scroll) { return pan ? scroll : geometry.HorizontalTabOffset(scroll); },
        [&](int offset) { return pan ? offset : geometry.ScrollXAtTabOffset(offset); });
    bars.anchorX = step.anchor;
    view.scrollX = step.scroll;
}

void DragVertically(const MapMouseTarget& target, double y) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    bars.verticalDragging = true;
    bars.verticalTabHot = true;
    const ViewGeometry geometry = GeometryOf(target);
    const bool pan = bars.panning;
    const DragStep step = Dragged(
        y, bars.anchorY, view.scrollY, geometry.MaxScrollY(),
        [&](int scroll) { return pan ? scroll : geometry.VerticalTabOffset(scroll); },
        [&](int offset) { return pan ? offset : geometry.ScrollYAtTabOffset(offset); });
    bars.anchorY = step.anchor;
    view.scrollY = step.scroll;
}

void StopPanning(ScrollBarState& bars) {
    if (bars.panning) {
        bars.panning = false;
        bars.panByButton = false;
        bars.horizontalDragging = false;
        bars.verticalDragging = false;
    }
}

// The middle button pans as Ctrl does, from where it went down until it is released, and its
// release writes nothing.
void BeginButtonPan(const MapMouseTarget& target, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    if (bars.panning) {
        return;  // a Ctrl pan goes on, now with a button held
    }
    bars.panning = true;
    bars.panByButton = true;
    bars.panButtonHeld = true;
    bars.horizontalDragging = true;
    bars.verticalDragging = true;
    bars.anchorX = RoundToInt16(x);
    bars.anchorY = RoundToInt16(y);
    bars.panFromScrollX = target.view.scrollX;
    bars.panFromScrollY = target.view.scrollY;
}

// A pan begins with Ctrl alone, measured from the pointer's position then.
void BeginPan(const MapMouseTarget& target, int modifiers, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    if (modifiers != kCtrlKey || bars.panning || bars.panHeldOff) {
        return;
    }
    bars.panning = true;
    bars.anchorX = RoundToInt16(x);
    bars.anchorY = RoundToInt16(y);
    bars.panFromScrollX = target.view.scrollX;
    bars.panFromScrollY = target.view.scrollY;
}

// While a pan lasts, both axes follow the pointer as in a tab drag, until Ctrl goes up or the
// button is released. A move without Ctrl ends it, in case the release of Ctrl went to another
// program; a move with Ctrl alone begins one where Ctrl went down outside the box.
void FollowCtrl(const MapMouseTarget& target, int buttons, int modifiers, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    if (bars.panByButton) {
        if ((buttons & kMiddleButton) == 0) {
            StopPanning(bars);  // the release went elsewhere
            bars.panButtonHeld = false;
        }
        return;
    }
    if ((modifiers & kCtrlKey) == 0) {
        bars.panHeldOff = false;
        StopPanning(bars);
        return;
    }
    BeginPan(target, modifiers, x, y);
    if (bars.panning) {
        bars.horizontalDragging = true;
        bars.verticalDragging = true;
        bars.panButtonHeld = bars.panButtonHeld || buttons != 0;
    }
}

// One arrow of the scroll bars: the part it is, its pressed flag, and its step.
struct Arrow {
    BoxArea area;
    bool ScrollBarState::*pressed;
    int stepX, stepY;
};
constexpr Arrow kArrows[] = {
    {BoxArea::LeftArrow, &ScrollBarState::leftArrowDown, -1, 0},
    {BoxArea::RightArrow, &ScrollBarState::rightArrowDown, 1, 0},
    {BoxArea::UpArrow, &ScrollBarState::upArrowDown, 0, -1},
    {BoxArea::DownArrow, &ScrollBarState::downArrowDown, 0, 1},
};

// A step back stops at 0 and a step on at the scroll range's end; neither end is applied to a
// step the other way.
int16_t Stepped(int scroll, int step, int maxScroll) {
    if (step < 0) {
        return static_cast<int16_t>(std::max(scroll + step, 0));
    }
    if (step > 0) {
        return static_cast<int16_t>(std::min(scroll + step, maxScroll));
    }
    return static_cast<int16_t>(scroll);
}

// The scroll bars' share of a move over area (with the left button alone held, or not): the
// corner box, the arrows, the tab drags and a pan. True when the move was the bars' own, so
// that the map is left alone.
bool ScrollBarMove(const MapMouseTarget& target, BoxArea area, bool left, double x, double y) {
    ScrollBarState& bars = target.scrollBar;
    ViewState& view = target.view;
    if (left && area == BoxArea::Corner) {
        view.zoomSize = kStandardZoom;
        return true;
    }
    // The arrows are tested in this order: an arrow's flag is cleared only when its own test is
    // reached and fails, so one pressed before the pointer slid to an earlier arrow stays drawn.
    for (const Arrow& arrow : kArrows) {
        if (left && area == arrow.area) {
            const ViewGeometry geometry = GeometryOf(target);
            view.scrollX = Stepped(view.scrollX, arrow.stepX, geometry.MaxScrollX());
            view.scrollY = Stepped(view.scrollY, arrow.stepY, geometry.MaxScrollY());
            bars.*arrow.pressed = true;
            return true;
        }
        bars.*arrow.pressed = false;
    }
    // A pan drags both tabs at once.
    if ((left && area == BoxArea::HorizontalTab) || bars.horizontalDragging) {
        DragHorizontally(target, x);
        if (!bars.verticalDragging) {
            return true;
        }
    } else {
        bars.horizontalTabHot = false;
    }
    if ((left && area == BoxArea::VerticalTab) || bars.verticalDragging) {
        DragVertically(target, y);
        return true;
    }
    bars.verticalTabHot = false;
    return false;
}

// The map's share of a move over the map area: the cursor cell and the coordinates, which are
// empty over no cell of the level. Returns the level's cell under the pointer.
GridCell CellMove(const MapMouseTarget& target, double x, double y) {
    const GridCell cell = ApplyCursorCellRule(target.view, x, y);
    target.captions.xyPos = target.view.cursorOnLevel
                                ? std::to_string(cell.column) + ", " + std::to_string(cell.row)
                                : std::string();
    if (target.pointer != nullptr) {
        target.pointer->overMap = cell;
    }
    return cell;
}

// A move (and the first step of a press): the hint, the pan, then the part of the box under the
// pointer decides whether the scroll bars or the map take it. The event for the tool: the cell
// when the map took it, and where the stroke in progress wrote last.
PointerEvent HandleMove(const MapMouseTarget& target, int buttons, int modifiers, double x,
                        double y) {
    // While there is a selection, the status line names it instead of the map's hint.
    const std::string selected =
        target.selection != nullptr && target.selection->area
            ? SelectionHint(*target.selection->area, !target.tools.InBuildMode())
            : std::string();
    ShowMapHint(target.captions, !selected.empty() ? selected.c_str() : target.ActiveTool().Hint());
    PointerEvent event{buttons, modifiers, std::nullopt, std::nullopt};
    // Only a stroke write keeps the stroke going; any other move ends it.
    if (target.pointer != nullptr) {
        event.strokeEnd = target.pointer->strokeEnd;
        target.pointer->strokeEnd.reset();
        target.pointer->overMap.reset();
    }
    FollowCtrl(target, buttons, modifiers, x, y);

    const ViewState& view = target.view;
    const BoxArea area = GeometryOf(target).AreaAt(x, y, view.scrollX, view.scrollY);
    if (!ScrollBarMove(target, area, buttons == kLeftButton, x, y) && area == BoxArea::Map) {
        event.cell = CellMove(target, x, y);
    }
    return event;
}

// The name of the step a press opens, for the tools that write cell by cell while the button is
// down; the others put their whole result in as a step of its own, with its own name.
std::string PressStepName(Tool tool, int buttons) {
    if (buttons == kRightButton) {
        return "Erase";
    }
    switch (tool) {
        case Tool::Build:
            return "Paint";
        case Tool::Stamp:
            return "Stamp";
        default:
            return {};
    }
}

}  // namespace

void MouseDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    // A press starts a gesture of its own, even while a Shift stroke is going on.
    target.document.EndStep();
    target.document.BeginStep(PressStepName(target.tools.currentTool, buttons));
    target.scrollBar.anchorX = RoundToInt16(x);
    target.scrollBar.anchorY = RoundToInt16(y);
    if (target.pointer != nullptr) {
        target.pointer->strokeEnd.reset();
    }
    if (buttons == kMiddleButton) {
        BeginButtonPan(target, x, y);
    }
    const PointerEvent press = HandleMove(target, buttons, modifiers, x, y);
    if (buttons != kMiddleButton) {
        target.ActiveTool().Press(target.ToolContextOf(), press);
    }
}

void MouseMove(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    const PointerEvent move = HandleMove(target, buttons, modifiers, x, y);
    target.ActiveTool().Move(target.ToolContextOf(), move);
}

void MouseUp(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    if (!IsFinite(x, y)) {
        return;
    }
    ScrollBarState& bars = target.scrollBar;
    PointerEvent release{buttons, modifiers, std::nullopt, std::nullopt};
    if (!bars.Dragging() && !OutsideMapArea(target, x, y)) {
        release.cell = ApplyCursorCellRule(target.view, x, y);
    }
    // The release that ends a tab drag or a pan writes nothing, wherever it happens.
    const bool endsDrag = bars.Dragging() || bars.panButtonHeld;
    if (endsDrag) {
        bars.horizontalDragging = false;
        bars.verticalDragging = false;
        bars.panning = false;
        bars.panByButton = false;
        bars.panButtonHeld = false;
    }
    target.ActiveTool().Release(target.ToolContextOf(), release, !endsDrag);
}

void ShiftDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y) {
    MouseMove(target, buttons, modifiers | kShiftKey, x, y);
}

void CtrlDown(const MapMouseTarget& target, int modifiers, float x, float y) {
    if (IsFinite(x, y)) {
        BeginPan(target, modifiers | kCtrlKey, x, y);
    }
}

void CtrlUp(ScrollBarState& bars) {
    bars.panHeldOff = false;
    if (!bars.panByButton) {
        StopPanning(bars);
    }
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
