/*
 * Maps a mouse button to the slot it writes; the right one erases even without a chosen piece.
 */
#include "editing/ButtonPiece.h"

#include "editing/Palette.h"

namespace zmap {

std::optional<int16_t> PieceOfButton(const ToolState& tools, int buttons) {
    if (buttons == kRightButton) {
        return kEmptyCell;
    }
    if (Places(buttons) && HasChosenPiece(tools)) {
        return tools.selectedSlot;
    }
    return std::nullopt;
}

}  // namespace zmap
