#pragma once

#include <cstdint>
#include <optional>

#include "model/Block.h"

namespace zmap {

// Find Piece's marking: every cell that holds `slot` is marked while it lasts, and `current`
// is the one F3 and Shift+F3 last brought into view. Within: the selection the marking was
// started in, outside of which nothing is marked. The marks follow the grid as it changes.
struct PieceMarks {
    std::optional<int16_t> slot;
    std::optional<GridCell> current;
    std::optional<CellArea> within;

    bool Active() const { return slot.has_value(); }
    friend bool operator==(const PieceMarks&, const PieceMarks&) = default;
};

}  // namespace zmap
