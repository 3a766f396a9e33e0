#pragma once

#include "editing/ToolState.h"
#include "model/Document.h"
#include "view/ScrollBarState.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// Button and modifier bit sets of the map box mouse events. For a move the buttons are all
// those held; for a press or release only the button concerned.
inline constexpr int kLeftButton = 1, kRightButton = 2, kMiddleButton = 4;
inline constexpr int kShiftKey = 1, kCtrlKey = 2, kAltKey = 4;

inline constexpr const char* kMapBoxHint =
    "Left Click: Place Tile --- Right Click: Erase Tile --- Hold Shift To Paint Tiles --- Ctrl "
    "To PAN";

// What the map box's mouse handlers read and change: the level (cells written), the view
// (cursor, scrolling, the corner box's zoom), the scroll bars, the tools (read only) and the
// status captions.
struct MapMouseTarget {
    Document& document;
    ViewState& view;
    ScrollBarState& scrollBar;
    const ToolState& tools;
    StatusCaptions& captions;
    TabSizes tabs;
};

// The three handlers of the map box. Positions are in the box's drawing coordinates and are
// compared unrounded; events with a non-finite position are ignored. A press opens an edit
// step of the document; EndMapGesture closes it once no button is held. A Shift stroke, which
// paints with no button held, opens a step that the release of Shift closes.
void MouseDown(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void MouseMove(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void MouseUp(const MapMouseTarget& target, int buttons, int modifiers, float x, float y);
void EndMapGesture(Document& document);

}  // namespace zmap
