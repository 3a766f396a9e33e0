#pragma once

#include "editing/MapMouse.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// Auto-scroll: while a drag that reaches for cells out of view goes on with the pointer beyond an
// edge of the map area or within kAutoScrollMargin pixels of it, the view scrolls toward that
// edge on every tick of a timer, but only toward level cells not yet in view: never along an
// axis on which the whole level is in view, so a drag along the bottom row of a level that fits
// stays where it is. One column (row) a tick up to the edge, 20 a second, slow enough to stop
// on a column; one more a tick for every kAutoScrollFaster pixels beyond it, up to
// kAutoScrollMaxStep.
inline constexpr int kAutoScrollMargin = 6;
inline constexpr int kAutoScrollFaster = 24;
inline constexpr int kAutoScrollMaxStep = 4;
inline constexpr int kAutoScrollTickMs = 50;

struct AutoScrollStep {
    int columns = 0;  // negative: to the left
    int rows = 0;     // negative: up
    bool IsZero() const { return columns == 0 && rows == 0; }
    friend bool operator==(const AutoScrollStep&, const AutoScrollStep&) = default;
};

// The step for the pointer at (x, y) of the drawing surface, toward the cells out of view.
AutoScrollStep AutoScrollStepAt(const ViewState& view, double x, double y);

// Whether the gesture in progress scrolls near the edge: an edit-mode selection or move drag,
// or what the active tool says of its own (a rectangle drag, a Shift stroke of the piece or the
// brush).
bool DragAutoScrolls(const MapMouseTarget& target, int buttons, int modifiers);

// One tick: the view scrolls by step within the scroll bars' ranges. True when it moved.
bool ScrollBy(ViewState& view, const TabSizes& tabs, AutoScrollStep step);

}  // namespace zmap
