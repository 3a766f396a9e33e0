/*
 * Reads the piece under the view's cursor out of the level, hands it to the palette as a
 * selection, and words the tooltip of a slot.
 */
#include "editing/PiecePicking.h"

#include "editing/Palette.h"
#include "model/TileCatalogue.h"

namespace zmap {

int SlotUnderCursor(const Document& document, const ViewState& view) {
    if (!view.cursorOnLevel) {
        return -1;  // the pointer is over no cell of the level
    }
    // The cursor counts cells from the first one shown, so the scroll offset is added: cursorX 5
    // with scrollX 10 is column 15.
    const int row = view.cursorY + RowOffset(view.scrollY);
    const int column = view.cursorX + view.scrollX;
    if (row < 0 || row >= kRows || column < 0 || column >= kColumns) {
        return -1;
    }
    const int slot = document.Grid().Get(row, column);
    return slot >= 0 && slot < kSlotCount ? slot : -1;
}

void PickPieceUnderCursor(ToolState& tools, const Document& document, const ViewState& view) {
    const int slot = SlotUnderCursor(document, view);
    // SelectSlot still refuses a slot without a tile code, so no second check is needed here.
    if (slot >= 0) {
        SelectSlot(tools, slot);
    }
}

std::string PieceToolTip(int slot) {
    if (slot < 0 || slot >= kSlotCount) {
        return "";
    }
    const std::optional<int> code = TileCode(slot);
    return std::string(PieceName(slot)) +
           (code ? " (code " + std::to_string(*code) + ")" : std::string(" (no code)"));
}

}  // namespace zmap
