#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/Block.h"
#include "model/Document.h"
#include "view/SelectionState.h"
#include "view/ViewState.h"

namespace zmap {

// The edit-mode operations on the selection. Selecting changes only the Selection; every
// operation that changes cells is one undo step of the document and marks it changed, and an
// operation that changes no cell adds no step and leaves Dirty as it was.

// The selection becomes area clipped to the grid (none when it lies wholly outside).
void SelectArea(Selection& selection, const CellArea& area);
void SelectAll(Selection& selection);
void Deselect(Selection& selection);

// The selected cells as a block; an empty block without a selection.
Block CopySelection(const Document& document, const Selection& selection);

// Empties the selected cells (Delete, and the second half of Cut). True when a cell changed.
bool DeleteSelection(Document& document, const Selection& selection);

// Writes block with its top-left cell at (top, left), clipped at the grid's edges; the pasted
// cells that lie inside the grid become the selection. True when a cell changed.
bool PasteBlock(Document& document, Selection& selection, const Block& block, int top, int left);

// Moves the selected cells by (down, across): the cells they leave become empty, those they
// cover are replaced, what lands beyond an edge is cut off. The selection follows the cells
// (what is left of it). True when a cell changed.
bool MoveSelection(Document& document, Selection& selection, int down, int across);

// An arrow key: moves the selection one cell, unless it already touches the grid's edge in
// that direction (a key press never pushes cells off the level). True when a cell changed.
bool NudgeSelection(Document& document, Selection& selection, int down, int across);

// Replaces every cell holding `from` (a slot, or -1 for empty) with `to` within the selection,
// or in the whole level without one. Returns the number of cells changed.
int ReplaceTiles(Document& document, const Selection& selection, int16_t from, int16_t to);

// Writes slot into every selected cell. Returns the number of cells changed.
int FillSelection(Document& document, const Selection& selection, int16_t slot);

// The status line's reports of a replace ("Replaced 37 cells.") and of a fill ("Filled 4
// cells.").
std::string ReplacedMessage(int count);
std::string FilledMessage(int count);

// Where a paste puts the block's top-left cell: the pointer's cell when the pointer is over the
// map, else the selection's top-left cell, else the first visible cell.
GridCell PasteTarget(const std::optional<GridCell>& pointer, const Selection& selection,
                     const ViewState& view);

// The left button in edit mode, over the map at grid cell (row, column): a press inside the
// selection starts a move, anywhere else a new selection; a drag extends the one or carries
// the other; the release makes the selection or drops the moved cells (one step). A click
// inside the selection that never left its cell selects that one cell.
void SelectionPress(Selection& selection, int row, int column);
void SelectionDrag(Selection& selection, int row, int column);
void SelectionRelease(Document& document, Selection& selection);

}  // namespace zmap
