#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "editing/StatusCaptions.h"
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

// Empties the selected cells (Delete, and the second half of Cut, which names the step "Cut").
// True when a cell changed.
bool DeleteSelection(Document& document, const Selection& selection,
                     const std::string& name = "Delete");

// Writes block with its top-left cell at (top, left), clipped at the grid's edges; the pasted
// cells that lie inside the grid become the selection. True when a cell changed.
bool PasteBlock(Document& document, Selection& selection, const Block& block, int top, int left);

// Moves the selected cells by (down, across), stopping where the selection meets the level's
// edge: nothing is ever pushed out of the level. The cells they leave become empty, those they
// cover are replaced, and the selection follows the cells. True when a cell changed.
bool MoveSelection(Document& document, Selection& selection, int down, int across);

// An arrow key: moves the selection one cell, unless it already touches the grid's edge in
// that direction. True when a cell changed.
bool NudgeSelection(Document& document, Selection& selection, int down, int across);

// Replaces every cell holding `from` (a slot, or -1 for empty) with `to` within the selection,
// or in the whole level without one. Returns the number of cells changed.
int ReplaceTiles(Document& document, const Selection& selection, int16_t from, int16_t to);

// Writes slot into every selected cell. Returns the number of cells changed.
int FillSelection(Document& document, const Selection& selection, int16_t slot);

// The status line's name of a selection: "Selection: 151 × 16 cells" (columns × rows).
std::string SelectionCaption(const CellArea& area);

// The status line over the map while there is a selection: its name, and in edit mode what
// can be done with it ("Selection: 3 × 2 cells --- Drag It: Move --- ...").
std::string SelectionHint(const CellArea& area, bool editMode);

// The status line while there is a selection names it, from the moment it changes; when it
// goes the line shows hint. A command's report (StatusReport.h) is not replaced. named is the
// area the line names now; true when the line changed.
bool FollowSelectionInStatus(StatusCaptions& captions, const Selection& selection,
                             std::optional<CellArea>& named, bool editMode,
                             const std::string& hint);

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
// the other (never past the level's edge); the release makes the selection or drops the moved
// cells (one step). A click inside the selection that never left its cell selects that one
// cell.
void SelectionPress(Selection& selection, int row, int column);
void SelectionDrag(Selection& selection, int row, int column);
void SelectionRelease(Document& document, Selection& selection);

// Ends a selection gesture in progress as its release would (a move drag drops its cells as one
// step). Undo and Redo call it first, so they never act under a drag that would then drop
// cells moved over a grid that is no longer the one it started on.
void EndSelectionGesture(Document& document, Selection& selection);

// Undo as the Edit menu offers it. A move drag that carries cells is a change already: Undo
// takes back the drop that ends it, so it is offered even with nothing in the history (as after
// a load).
bool CanUndo(const Document& document, const Selection& selection);
// The name of the step that Undo takes back: a move drag in progress is the move.
std::string UndoName(const Document& document, const Selection& selection);

}  // namespace zmap
