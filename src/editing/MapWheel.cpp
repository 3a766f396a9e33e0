#include "editing/MapWheel.h"

#include <algorithm>
#include <cstdint>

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
        view.scrollY = StepWithin(view.scrollY, notches, kWheelScrollY, 0, tabs.MaxScrollY());
    } else {
        view.scrollX = StepWithin(view.scrollX, notches, kWheelColumns, 0, tabs.MaxScrollX());
    }
}

void WheelZoom(ViewState& view, int notches) {
    view.zoomSize = StepWithin(view.zoomSize, notches, 1, kMinZoom, kMaxZoom);
}

}  // namespace zmap
