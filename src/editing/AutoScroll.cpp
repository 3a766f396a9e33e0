#include "editing/AutoScroll.h"

#include <algorithm>
#include <cmath>

#include "editing/MapKeys.h"

namespace zmap {

namespace {

// The step toward an edge for a pointer `inside` pixels inside it (negative: beyond it).
int StepFor(double inside) {
    if (!std::isfinite(inside) || inside >= kAutoScrollMargin) {
        return 0;
    }
    const double closeness = (kAutoScrollMargin - std::max(inside, 0.0)) / kAutoScrollMargin;
    return 1 + static_cast<int>(closeness * (kAutoScrollMaxStep - 1) + 0.5);
}

int Toward(double fromLow, double fromHigh) {
    const int low = StepFor(fromLow), high = StepFor(fromHigh);
    return low > 0 && high == 0 ? -low : high > 0 && low == 0 ? high : 0;
}

}  // namespace

AutoScrollStep AutoScrollStepAt(const ViewState& view, double x, double y) {
    const ViewGeometry geometry = GeometryOf(view);
    return {Toward(x, geometry.MapAreaWidth() - x), Toward(y, geometry.MapAreaHeight() - y)};
}

bool DragAutoScrolls(const MapMouseTarget& target, int buttons, int modifiers) {
    if (target.scrollBar.Dragging()) {
        return false;  // a tab drag or a pan moves the view itself
    }
    if (target.selection != nullptr && target.selection->gesture != SelectionGesture::None &&
        (buttons & kLeftButton) != 0) {
        return true;
    }
    // A rectangle drag, a Shift stroke (which lasts while its step is open: the release of
    // Shift closes it), whatever the active tool's gesture is.
    return target.ActiveTool().ReachesOutOfView(target.ToolContextOf(), buttons, modifiers);
}

bool ScrollBy(ViewState& view, const TabSizes& tabs, AutoScrollStep step) {
    const ViewState before = view;
    const ViewGeometry geometry = GeometryOf(view, tabs);
    view.scrollX = static_cast<int16_t>(
        std::clamp(view.scrollX + step.columns, 0, std::max(0, geometry.MaxScrollX())));
    if (step.rows != 0) {
        const int end = std::max(0, geometry.MaxScrollY());
        const int row = RowOffset(view.scrollY) + step.rows;
        view.scrollY = row >= RowOffset(end) ? static_cast<int16_t>(end)
                                             : ScrollYForFirstRow(std::max(row, 0), end);
    }
    return !(view == before);
}

}  // namespace zmap
