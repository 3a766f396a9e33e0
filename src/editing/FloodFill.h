#pragma once

#include <optional>
#include <string>
#include <vector>

#include "model/Block.h"
#include "model/Document.h"

namespace zmap {

// The cells of the 4-connected region around start that hold what start holds (an empty cell
// counts like a piece), within bounds; nothing when start lies outside bounds or the grid.
std::vector<GridCell> FloodRegion(const Map& grid, GridCell start, const CellArea& bounds);

// The fill tool's click at start: the region around it (inside the selection when there is
// one) becomes slot, or empty for kEmptyCell. One undo step. Returns the cells changed, or
// nothing when start lies outside the selection (nothing is filled then).
std::optional<int> FloodFill(Document& document, const std::optional<CellArea>& selection,
                             GridCell start, int16_t slot);

// The status line after a fill click: "Filled 37 cells." (with the chosen piece) or "Emptied
// 37 cells." (the right button), or why nothing was filled.
std::string FloodFillMessage(const std::optional<int>& changed, int16_t slot,
                             const std::optional<CellArea>& selection);

}  // namespace zmap
