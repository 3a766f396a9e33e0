#pragma once

#include <string>

#include "editing/ToolState.h"
#include "model/Document.h"
#include "view/ViewState.h"

namespace zmap {

// The palette slot in the level's cell under the view's cursor, or -1 for an empty cell, a
// value that is no slot, or a cursor outside the level.
int SlotUnderCursor(const Document& document, const ViewState& view);

// The eyedropper (the key I over the map): the piece in the cell under the cursor becomes the
// palette's selection, as a click on its palette slot would make it, in edit mode too (which
// then switches to build mode). An empty cell or a slot that cannot be selected leave the tools
// as they are.
void PickPieceUnderCursor(ToolState& tools, const Document& document, const ViewState& view);

// A palette slot's tooltip: its name and its tile code, "Brick (code 4)", or "(no code)" for
// the slots without one. An index outside 0..97 gives "".
std::string PieceToolTip(int slot);

}  // namespace zmap
