#pragma once

#include "editing/MapMouse.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// Auto-scroll: while a drag that reaches for cells out of view goes on with the pointer near an
// edge of the map area, the view scrolls toward that edge on every tick of a timer, faster the
// closer the pointer is: one column (row) a tick at kAutoScrollMargin pixels from the edge, up
// to kAutoScrollMaxStep at the edge and beyond it.
inline constexpr int kAutoScrollMargin = 24;
inline constexpr int kAutoScrollMaxStep = 4;
inline constexpr int kAutoScrollTickMs = 50;

struct AutoScrollStep {
    int columns = 0;  // negative: to the left
    int rows = 0;     // negative: up
    bool IsZero() const { return columns == 0 && rows == 0; }
    friend bool operator==(const AutoScrollStep&, const AutoScrollStep&) = default;
};

// The step for the pointer at (x, y) of the drawing surface.
AutoScrollStep AutoScrollStepAt(const ViewState& view, double x, double y);

// Whether the gesture in progress scrolls near the edge: an edit-mode selection or move drag,
// or what the active tool says of its own (a rectangle drag, a Shift stroke of the piece or the
// brush).
bool DragAutoScrolls(const MapMouseTarget& target, int buttons, int modifiers);

// One tick: the view scrolls by step within the scroll bars' ranges. True when it moved.
bool ScrollBy(ViewState& view, const TabSizes& tabs, AutoScrollStep step);

}  // namespace zmap
