#pragma once

#include <optional>

#include "model/Block.h"

namespace zmap {

// What the left button is doing in edit mode: nothing, spanning a new selection from the press
// cell, or dragging the selected cells from the press cell.
enum class SelectionGesture { None, Selecting, Moving };

// The edit-mode selection: the selected cells (always inside the grid), the gesture in
// progress, and for a move drag how far the block has travelled so far. The cells stay in the
// document until the drag ends; the frame shows them at their new place meanwhile. Selecting
// is no edit of the level: none of this is part of the document or its history.
struct Selection {
    std::optional<CellArea> area;
    SelectionGesture gesture = SelectionGesture::None;
    int anchorRow = 0, anchorColumn = 0;  // the press cell
    int moveDown = 0, moveAcross = 0;     // the move drag's travel in cells
    bool leftPressCell = false;           // whether the pointer has left the press cell

    bool IsMoving() const {
        return area && gesture == SelectionGesture::Moving && (moveDown != 0 || moveAcross != 0);
    }

    friend bool operator==(const Selection&, const Selection&) = default;
};

}  // namespace zmap
