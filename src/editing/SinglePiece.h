#pragma once

#include "editing/MapTool.h"

namespace zmap {

// The single piece's gestures, which build mode, edit mode and the stamp's right button share.
// The right button erases every cell on the line from the stroke's last cell to the pointer's;
// Shift with no button held paints the palette's piece along that line as a step of its own,
// until Shift goes up; the release of the left button places the piece (as the middle one would,
// but the map mouse pans with it), that of the right button erases. Cells beyond the level are
// skipped: a line to the pointer beyond it ends at its edge.

// A press or move over the map at event.cell.
void SinglePieceMove(const ToolContext& context, const PointerEvent& event);

// The right button's share alone: erases along the stroke to cell.
void EraseAlong(const ToolContext& context, GridCell cell,
                const std::optional<GridCell>& strokeEnd);

// A release over the map at cell.
void SinglePieceRelease(const ToolContext& context, int buttons, GridCell cell);

}  // namespace zmap
