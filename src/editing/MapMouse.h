#pragma once

#include <optional>

#include "editing/StatusCaptions.h"
#include "editing/ToolState.h"
#include "model/Block.h"
#include "model/Document.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// Button and modifier bit sets of the map box mouse events. For a move the buttons are all
// those held; for a press or release only the button concerned.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

inline constexpr const char* kMapHint =
    "Left Click: Place Tile --- Right Click: Erase Tile --- Hold Shift To Paint Tiles --- Ctrl "
    "To PAN";
// The hint over the map in edit mode, which names its own gestures.
inline constexpr const char* kEditModeHint =
    "Drag: Select Tiles --- Drag The Selection: Move It --- Arrows: Nudge --- Ctrl+X / C / V "
    "--- Del: Empty";

// Where the pointer has been: the cell the last write of a Shift stroke or a right-button drag
// went to, so that the next position is joined to it by a line (nothing between strokes), and
// the grid cell under the pointer while it is over the map area (for a paste).
struct ToolGestures;

struct PointerTrack {
    std::optional<GridCell> strokeEnd;
    std::optional<GridCell> overMap;
};

// What the map box's mouse handlers read and change: the level (cells written), the view
// (cursor, scrolling, the corner box's zoom), the scroll bars, the tools (read only) and the
// status captions; and when given, the edit-mode selection, the pointer's track and the drags
// of the fill, rectangle and stamp tools (editing/MapTools.h).
struct MapMouseTarget {
    Document& document;
    ViewState& view;
    ScrollBarState& scrollBar;
    const ToolState& tools;
    StatusCaptions& captions;
    TabSizes tabs;
    Selection* selection = nullptr;
    PointerTrack* pointer = nullptr;
    ToolGestures* toolGestures = nullptr;
};

// The three handlers of the map box. Positions are in the box's drawing coordinates and are
// compared unrounded; events with a non-finite position are ignored. A press opens an edit
// step of the document; EndMapGesture closes it once no button is held. A Shift stroke, which
// paints with no button held, opens a step that the release of Shift closes. Shift painting and
// right-button erasing write every cell on the line from the last written cell to the pointer's.
// Ctrl alone pans: the view follows the pointer from where it was when Ctrl went down (or where
// the pointer entered with Ctrl held) until Ctrl goes up or the button is released; that
// release writes nothing.
// In edit mode the left button selects and moves (see editing/Selection.h).
void MouseDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void MouseMove(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void MouseUp(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void EndMapGesture(Document& document);

// Shift went down with the pointer at x, y (with these buttons and other modifiers held): the
// move handling runs there, so that a Shift stroke starts at the cell under the pointer rather
// than at the first cell the pointer moves to.
void ShiftDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);

// Ctrl went down with the pointer over the box at x, y (with these other modifiers held): with
// Ctrl alone a pan begins, measured from there, so the first move already scrolls.
void CtrlDown(const MapMouseTarget& target, int modifiers, float x, float y);

// Ctrl went up: a pan ends there. A button held since keeps its release from writing.
void CtrlUp(ScrollBarState& bars);

// A key went down together with Ctrl, or the wheel turned with it: a shortcut or a zoom, not a
// pan. A pan in progress gives back the scrolling it did, and none starts until Ctrl is up.
void KeyWithCtrl(ViewState& view, ScrollBarState& bars);

}  // namespace zmap
