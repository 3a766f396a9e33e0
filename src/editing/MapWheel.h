#pragma once

#include <cstdint>

#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// One wheel notch is 120 units of wheel angle; trackpads send parts of a notch.
inline constexpr int kWheelNotch = 120;
// How far one notch moves the view: three columns across, or 8 units of ScrollY (about one row,
// 130 units spanning 16 rows) down.
inline constexpr int kWheelColumns = 3;
inline constexpr int kWheelScrollY = 8;

// Adds delta (wheel angle units) to pending and takes out the whole notches it now holds,
// towards zero; the part of a notch left over stays in pending for the next event.
int TakeWheelNotches(int& pending, int delta);

// Scrolls by notches: across (positive = to the right) or, when vertical, down (positive =
// further down), kept within the ranges the scroll bar arrows keep to. Dirty is not touched.
void WheelScroll(ViewState& view, const TabSizes& tabs, int notches, bool vertical);

// Ctrl+wheel: the next standard zoom (editing/ZoomSteps.h) per notch, keeping the cell under the
// pointer (x, y in the drawing surface) under it: the view scrolls so that the point of the
// level under the pointer stays there, as far as the scroll ranges allow. Vertically the view
// moves by whole rows, so the row stays when it can.
void StandardZoomAround(ViewState& view, const TabSizes& tabs, int notches, double x, double y);

// The view at zoom (kept within 2..64), scrolled so the cell under the pointer stays under it.
void ZoomAround(ViewState& view, const TabSizes& tabs, int16_t zoom, double x, double y);

}  // namespace zmap
