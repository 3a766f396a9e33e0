#include "editing/MapWheel.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "editing/MapKeys.h"
#include "editing/ZoomSteps.h"
#include "model/Map.h"

namespace zmap {

namespace {

int16_t StepWithin(int value, int steps, int stepSize, int low, int high) {
    // Widened: a large notch count must not overflow before the clamp.
    const long long moved =
        static_cast<long long>(value) + static_cast<long long>(steps) * stepSize;
    return static_cast<int16_t>(std::clamp<long long>(moved, low, std::max(low, high)));
}

}  // namespace

int TakeWheelNotches(int& pending, int delta) {
    // Widened: pending plus an extreme delta must not overflow.
    const long long total = static_cast<long long>(pending) + delta;
    const long long notches = total / kWheelNotch;  // truncates towards zero
    pending = static_cast<int>(total - notches * kWheelNotch);
    return static_cast<int>(notches);
}

void WheelScroll(ViewState& view, const TabSizes& tabs, int notches, bool vertical) {
    if (vertical) {
        view.scrollY = StepWithin(view.scrollY, notches, kWheelScrollY, 0,
                                  GeometryOf(view, tabs).MaxScrollY());
    } else {
        view.scrollX = StepWithin(view.scrollX, notches, kWheelColumns, 0,
                                  GeometryOf(view, tabs).MaxScrollX());
    }
}

void StandardZoomAround(ViewState& view, const TabSizes& tabs, int notches, double x, double y) {
    ZoomAround(view, tabs, StandardZoomAfter(view.zoomSize, notches), x, y);
}

void ZoomAround(ViewState& view, const TabSizes& tabs, int16_t zoom, double x, double y) {
    const double oldZoom = view.zoomSize;
    view.zoomSize = std::clamp(zoom, kMinZoom, kMaxZoom);
    const double newZoom = view.zoomSize;
    if (!std::isfinite(x) || !std::isfinite(y) || newZoom == oldZoom) {
        return;
    }
    // The cell under the pointer before, and the first column (row) that puts it under the
    // pointer again: the one scroll position s with cell <= s + x / newZoom < cell + 1.
    const double column = std::floor(view.scrollX + x / oldZoom);
    const double row = std::floor(RowOffset(view.scrollY) + y / oldZoom);
    // Clamped as doubles first: a pointer far outside the box must not overflow a conversion.
    const ViewGeometry zoomed = GeometryOf(view, tabs);
    const double scrollX =
        std::clamp(std::ceil(column - x / newZoom), 0.0, std::max(0.0, 1.0 * zoomed.MaxScrollX()));
    view.scrollX = static_cast<int16_t>(scrollX);
    const int clampedRow =
        static_cast<int>(std::clamp(std::ceil(row - y / newZoom), 0.0, 1.0 * kRows));
    if (clampedRow != RowOffset(view.scrollY)) {
        view.scrollY = ScrollYForFirstRow(clampedRow, zoomed.MaxScrollY());
    }
    // A zoom out in a larger box may leave the first row past its new range.
    KeepScrollInRange(view, tabs);
}

}  // namespace zmap
