#include "editing/AutoScroll.h"

#include <algorithm>
#include <cmath>

#include "editing/MapKeys.h"
#include "model/Map.h"
#include "view/MapArea.h"

namespace zmap {

namespace {

// The step toward an edge for a pointer `inside` pixels inside it (negative: beyond it), where
// there are cells out of view beyond that edge.
int StepFor(double inside, bool cellsBeyond) {
    if (!cellsBeyond || !std::isfinite(inside) || inside > kAutoScrollMargin) {
        return 0;
    }
    const double beyond = std::max(-inside, 0.0);
    return std::min(kAutoScrollMaxStep, 1 + static_cast<int>(beyond / kAutoScrollFaster));
}

int Toward(double fromLow, bool cellsBelowLow, double fromHigh, bool cellsAboveHigh) {
    const int low = StepFor(fromLow, cellsBelowLow), high = StepFor(fromHigh, cellsAboveHigh);
    return low > 0 && high == 0 ? -low : high > 0 && low == 0 ? high : 0;
}

}  // namespace

AutoScrollStep AutoScrollStepAt(const ViewState& view, double x, double y) {
    const ViewGeometry geometry = GeometryOf(view);
    const int firstRow = RowOffset(view.scrollY);
    return {Toward(x, view.scrollX > 0, geometry.MapAreaWidth() - x,
                   view.scrollX + WholeColumnsInView(view) < kColumns),
            Toward(y, firstRow > 0, geometry.MapAreaHeight() - y,
                   firstRow + WholeRowsInView(view) < kRows)};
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
