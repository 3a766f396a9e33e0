#pragma once

#include <optional>

#include "editing/RectangleTool.h"
#include "editing/Stamp.h"
#include "editing/ToolState.h"
#include "model/Block.h"
#include "view/ToolPreview.h"

namespace zmap {

struct MapMouseTarget;

// The drags of the fill, rectangle and stamp tools that last from one mouse event to the next.
struct ToolGestures {
    RectangleDrag rectangle;
    StampStroke stampStroke;
    int stampStrokeCells = 0;  // the cells the Shift stroke in progress has changed so far
};

// The map mouse's hand-over to the tools other than the single piece and edit mode, at the
// grid cell under the pointer. ToolMove and ToolRelease are true when the tool took the event,
// so that the single piece is not placed or erased as well; ToolPress starts the tool's drag.
// The right button with the brush is left to the map mouse: it erases one cell, as always.
bool ToolMove(const MapMouseTarget& target, int buttons, int modifiers, GridCell here,
              const std::optional<GridCell>& strokeEnd);
void ToolPress(const MapMouseTarget& target, int buttons, GridCell here);
bool ToolRelease(const MapMouseTarget& target, int buttons, std::optional<GridCell> here);
// A release that ended a pan or a scroll bar drag: a rectangle drag ends without writing.
void ToolDragAbandoned(const MapMouseTarget& target);

// The map's hint in build mode: the fill and rectangle tools name their own gestures, since
// the single piece's Shift painting does nothing there.
const char* BuildModeHint(const ToolState& tools);

// What the frame shows of the active tool: the rectangle being dragged, or the brush at the
// pointer's cell while the pointer is over the map.
std::optional<ToolPreview> ToolPreviewOf(const ToolState& tools, const ToolGestures& gestures,
                                         const std::optional<CellArea>& selection,
                                         const std::optional<GridCell>& pointer);

// Esc on the map: a rectangle drag is cancelled, else the brush is put away. False when there
// was neither.
bool CancelToolGesture(ToolState& tools, ToolGestures& gestures);

}  // namespace zmap
