#pragma once

#include "view/Editor.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// In build mode, a blue frame around the hovered cell (CursorX, CursorY counted from the first
// visible cell), reaching 2 pixels past the cell on every side: the mask half of the cursor
// picture is ANDed in (the frame turns black, the inside keeps the map), then the image half
// is ORed in (the frame turns blue, the inside still keeps the map). Edit mode draws nothing.
void DrawCursor(const Editor& editor, const Pictures& pictures, Canvas& buffer);

}  // namespace zmap
