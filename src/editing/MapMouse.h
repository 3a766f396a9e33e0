#pragma once

#include <optional>

#include "editing/MapTool.h"
#include "editing/StatusCaptions.h"
#include "editing/ToolState.h"
#include "editing/ToolTable.h"
#include "model/Block.h"
#include "model/Document.h"
#include "view/ScrollBarState.h"
#include "view/SelectionState.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// What the map box's mouse handlers read and change: the level (cells written), the view
// (cursor, scrolling, the corner box's zoom), the scroll bars, the tools (the choice, which only
// the capture tool changes, and the instances with their gestures) and the status captions; and
// when given, the edit-mode selection and the pointer's track.
struct MapMouseTarget {
    Document& document;
    ViewState& view;
    ScrollBarState& scrollBar;
    ToolState& tools;
    const ToolSet& toolSet;
    StatusCaptions& captions;
    TabSizes tabs;
    Selection* selection = nullptr;
    PointerTrack* pointer = nullptr;

    ToolContext ToolContextOf() const { return {document, tools, captions, selection, pointer}; }
    MapTool& ActiveTool() const { return toolSet.Active(tools); }
};

// The three handlers of the map box. Positions are in the box's drawing coordinates and are
// compared unrounded; events with a non-finite position are ignored. The handlers keep the
// view's parts (the cursor cell and the coordinates, the scroll bars, the pan) and hand every
// press, move and release to the active tool (editing/MapTool.h), with the cell when the map
// area took it. Over the map area where it shows no level (editing/CursorRule.h) no cursor is
// drawn, the coordinates are empty and the tools write nothing. A press opens an edit step of
// the document; EndMapGesture closes it once no button is held. A Shift stroke, which paints
// with no button held, opens a step that the release of Shift closes. Shift painting and
// right-button erasing write every cell on the line from the last written cell to the pointer's.
// Ctrl alone pans: the view follows the pointer from where it was when Ctrl went down (or where
// the pointer entered with Ctrl held) until Ctrl goes up or the button is released; that
// release writes nothing. The middle button pans the same way from its press to its release,
// and reaches no tool.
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
