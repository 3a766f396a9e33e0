#pragma once

#include <optional>
#include <string>

#include "model/Block.h"
#include "model/Document.h"

namespace zmap {

// Where a tool may write: the selection when there is one, else the whole level.
CellArea ToolBounds(const std::optional<CellArea>& selection);

// The part of area inside bounds and the grid, or nothing when they share no cell.
std::optional<CellArea> CellsWithin(const CellArea& area, const CellArea& bounds);

// Puts result into the document as one undo step of its own; a result equal to the grid
// changes nothing. Returns the number of cells that changed.
int CommitCells(Document& document, const Map& result, const std::string& name);

// Puts result into the document within the step in progress (a stroke). Returns the number of cells
// that changed.
int WriteCells(Document& document, const Map& result);

// Where Replace, Fill and Find act, as their questions say it: "in the selection (151 × 16
// cells)" (columns × rows) or "in the whole level".
std::string WhereItActs(const std::optional<CellArea>& selection);

// "Emptied 37 cells.": the report of a tool used with the right button.
std::string EmptiedMessage(int count);

}  // namespace zmap
