#pragma once

#include <cstdint>

#include "model/Block.h"
#include "model/Map.h"
#include "view/ViewState.h"

namespace zmap {

// Where the pointer at (x, y) of the drawing surface is on the level. The cursor rule gives the
// cursor cell counted from the first visible one: (position - 8) / ZoomSize rounded half to
// even, the row kept within 0..15 and neither kept from going negative. Cell is the level's cell
// under the pointer: the cursor's, or beyond the level's last row or column (row 16 or more,
// column 501 or more) when the rule before its clamp goes there. The map area's last pixel line
// in the default box (y = 256 at 100 %) lies exactly half way into row 16, which the clamp gives
// back to row 15: it stays on the level.
struct CursorAt {
    int16_t cursorX = 0;
    int16_t cursorY = 0;
    GridCell cell;

    // Whether the pointer is over a cell of the level: only there is a cell written, a cursor
    // drawn and the coordinates shown.
    bool OnLevel() const { return Map::Contains(cell.row, cell.column); }
};

CursorAt CursorRuleAt(const ViewState& view, double x, double y);

}  // namespace zmap
