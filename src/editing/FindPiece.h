#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "editing/StatusCaptions.h"
#include "model/Document.h"
#include "view/PieceMarks.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

namespace zmap {

// The cells that hold slot (inside within, when given), in the order F3 visits them: column
// by column from the level's left end, top to bottom within a column.
std::vector<GridCell> CellsHolding(const Map& grid, int16_t slot,
                                   const std::optional<CellArea>& within = std::nullopt);

// Find Piece: every cell that holds slot (in the selection, when there is one) is marked, and
// the status line says how many ("Spider: 4 cells"). A piece that is not used there is
// reported so and marks nothing.
void StartFinding(PieceMarks& marks, const Document& document, int16_t slot,
                  const std::optional<CellArea>& selection, StatusCaptions& captions);

// F3 (forward) and Shift+F3 (backward): the next marked cell after the current one (the first
// or last one to begin with, round at the ends) becomes the current one and is brought into
// view when it is not in view; the status line says which one it is ("Spider: 2 of 4").
// False when nothing is marked.
bool FindNext(PieceMarks& marks, const Document& document, ViewState& view, const TabSizes& tabs,
              bool forward, StatusCaptions& captions);

// Esc: the marking ends.
void EndFinding(PieceMarks& marks);

}  // namespace zmap
