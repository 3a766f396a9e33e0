/*
 * Carries out the selection's commands and its mouse gesture, and words the status line about
 * them. Commands that change cells build a changed copy of the grid and pass it to Commit, which
 * opens an undo step only when the copy differs. A gesture runs from SelectionPress through
 * SelectionDrag to SelectionRelease, with its state kept in the Selection. While a move is dragged
 * only its offset is recorded, and the grid is first touched at the release, through
 * MoveSelection.
 */
#include "editing/Selection.h"

#include <algorithm>
#include <tuple>
#include <utility>

namespace zmap {

namespace {

constexpr CellArea kWholeLevel{0, 0, kRows, kColumns};

// Puts result into the document as one undo step named name, when it differs from the grid.
bool Commit(Document& document, const Map& result, const std::string& name) {
    if (result == document.Grid()) {
        return false;
    }
    // The step object lives until the return, so it spans the replacement.
    const EditStep step(document, name);
    document.ReplaceCells(result);
    return true;
}

// How far the area may travel down and across: as far as asked, but never past the level's
// edge, so a move never pushes a cell out of the level.
std::pair<int, int> TravelWithinLevel(const CellArea& area, int down, int across) {
    // An area whose top is at row 2, asked to go up 5, goes up 2. The inner max keeps the upper
    // limit from falling below zero, since clamp needs its limits in order.
    return {std::clamp(down, -area.top, std::max(0, kRows - 1 - area.Bottom())),
            std::clamp(across, -area.left, std::max(0, kColumns - 1 - area.Right()))};
}

int ChangedCells(const Map& before, const Map& after) {
    int count = 0;
    for (std::size_t i = 0; i < before.Cells().size(); ++i) {
        count += before.Cells()[i] != after.Cells()[i] ? 1 : 0;
    }
    return count;
}

// Writes to into every cell of area that passes keep.
template <typename Keep>
int RewriteCells(Document& document, const CellArea& area, int16_t to, Keep keep,
                 const std::string& name) {
    const std::optional<CellArea> inside = ClippedToGrid(area);
    if (!inside) {
        return 0;
    }
    Map result = document.Grid();
    for (int row = inside->top; row <= inside->Bottom(); ++row) {
        for (int column = inside->left; column <= inside->Right(); ++column) {
            if (keep(result.Get(row, column))) {
                result.Set(row, column, to);
            }
        }
    }
    // The count must be taken before Commit: afterwards the document holds result and no
    // difference would be left to count. Cells that already held the new value are not counted.
    const int count = ChangedCells(document.Grid(), result);
    Commit(document, result, name);
    return count;
}

}  // namespace

void SelectArea(Selection& selection, const CellArea& area) {
    selection.area = ClippedToGrid(area);
}

void SelectAll(Selection& selection) {
    SelectArea(selection, kWholeLevel);
}

void Deselect(Selection& selection) {
    selection = Selection{};
}

Block CopySelection(const Document& document, const Selection& selection) {
    return selection.area ? CopyCells(document.Grid(), *selection.area) : Block{};
}

bool DeleteSelection(Document& document, const Selection& selection, const std::string& name) {
    if (!selection.area) {
        return false;
    }
    Map result = document.Grid();
    EmptyCells(result, *selection.area);
    return Commit(document, result, name);
}

bool PasteBlock(Document& document, Selection& selection, const Block& block, int top, int left) {
    const std::optional<CellArea> landed = ClippedToGrid({top, left, block.rows, block.columns});
    if (!landed) {
        return false;  // nothing of it would reach the level
    }
    Map result = document.Grid();
    PasteCells(result, block, top, left);
    // The selection moves to the pasted area even when the paste changes no cell and the function
    // returns false.
    selection.area = landed;
    return Commit(document, result, "Paste");
}

bool MoveSelection(Document& document, Selection& selection, int down, int across) {
    if (!selection.area) {
        return false;
    }
    // The travel is cut back before the test for zero, so a push against an edge the selection
    // already touches ends here, with no step.
    std::tie(down, across) = TravelWithinLevel(*selection.area, down, across);
    if (down == 0 && across == 0) {
        return false;
    }
    const Map result = MovedCells(document.Grid(), *selection.area, down, across);
    // As with a paste, the selection follows even if the grid comes out the same, for example when
    // empty cells move over empty ones.
    selection.area = ClippedToGrid(selection.area->MovedBy(down, across));
    return Commit(document, result, "Move");
}

bool NudgeSelection(Document& document, Selection& selection, int down, int across) {
    return MoveSelection(document, selection, down, across);
}

int ReplaceTiles(Document& document, const Selection& selection, int16_t from, int16_t to) {
    if (from == to) {
        return 0;
    }
    // Without a selection the whole level is searched, whereas FillSelection then writes nothing.
    return RewriteCells(
        document, selection.area.value_or(kWholeLevel), to,
        [from](int16_t cell) { return cell == from; }, "Replace");
}

int FillSelection(Document& document, const Selection& selection, int16_t slot) {
    if (!selection.area) {
        return 0;
    }
    return RewriteCells(
        document, *selection.area, slot, [](int16_t) { return true; }, "Fill Selection");
}

namespace {

std::string CellCount(int count) {
    return std::to_string(count) + (count == 1 ? " cell." : " cells.");
}

}  // namespace

std::string SelectionCaption(const CellArea& area) {
    // The two escaped bytes are the multiplication sign in UTF-8. Columns come before rows here,
    // the reverse of the row-first order used for cells.
    return "Selection: " + std::to_string(area.columns) + " \xc3\x97 " + std::to_string(area.rows) +
           " cells";
}

std::string ReplacedMessage(int count) {
    return "Replaced " + CellCount(count);
}

std::string FilledMessage(int count) {
    return "Filled " + CellCount(count);
}

GridCell PasteTarget(const std::optional<GridCell>& pointer, const Selection& selection,
                     const ViewState& view) {
    if (pointer) {
        return *pointer;
    }
    if (selection.area) {
        return {selection.area->top, selection.area->left};
    }
    // The caps keep the target on the level when the view is scrolled beyond its last row or
    // column.
    return {std::min(RowOffset(view.scrollY), kRows - 1),
            std::min<int>(view.scrollX, kColumns - 1)};
}

void SelectionPress(Selection& selection, int row, int column) {
    // A press beyond the level counts as one on the nearest cell at its edge.
    row = std::clamp(row, 0, kRows - 1);
    column = std::clamp(column, 0, kColumns - 1);
    selection.anchorRow = row;
    selection.anchorColumn = column;
    selection.moveDown = 0;
    selection.moveAcross = 0;
    selection.leftPressCell = false;
    // The area is left alone for now, because only the release can tell a click from a drag.
    if (selection.area && selection.area->Contains(row, column)) {
        selection.gesture = SelectionGesture::Moving;
        return;
    }
    selection.gesture = SelectionGesture::Selecting;
    selection.area = CellArea{row, column, 1, 1};
}

void SelectionDrag(Selection& selection, int row, int column) {
    row = std::clamp(row, 0, kRows - 1);
    column = std::clamp(column, 0, kColumns - 1);
    // Once set, this stays set until the next press. A drag that goes out and comes back to its
    // first cell is therefore a move by nothing, which keeps the whole selection, and not a click,
    // which would shrink it to one cell.
    if (row != selection.anchorRow || column != selection.anchorColumn) {
        selection.leftPressCell = true;
    }
    switch (selection.gesture) {
        case SelectionGesture::Selecting:
            selection.area = AreaBetween(selection.anchorRow, selection.anchorColumn, row, column);
            break;
        case SelectionGesture::Moving:
            // The offset is measured from the press cell each time, not added up, so overshooting
            // the edge and coming back leaves no error: a press at (4, 10) dragged to (6, 7) asks
            // for 2 down and 3 to the left. The area is present because SelectionPress starts a
            // move only inside one.
            std::tie(selection.moveDown, selection.moveAcross) = TravelWithinLevel(
                *selection.area, row - selection.anchorRow, column - selection.anchorColumn);
            break;
        case SelectionGesture::None:
            break;
    }
}

void SelectionRelease(Document& document, Selection& selection) {
    // The gesture and offset are copied out before being cleared, so every path below leaves no
    // gesture in progress. A Selecting gesture needs nothing more, as its area was already set by
    // the press and the drag.
    const SelectionGesture gesture = selection.gesture;
    const int down = selection.moveDown, across = selection.moveAcross;
    selection.gesture = SelectionGesture::None;
    selection.moveDown = 0;
    selection.moveAcross = 0;
    if (gesture != SelectionGesture::Moving) {
        return;
    }
    if (!selection.leftPressCell) {
        // A click inside the selection without a drag selects that one cell, as anywhere else.
        selection.area = CellArea{selection.anchorRow, selection.anchorColumn, 1, 1};
        return;
    }
    MoveSelection(document, selection, down, across);
}

void EndSelectionGesture(Document& document, Selection& selection) {
    if (selection.gesture != SelectionGesture::None) {
        SelectionRelease(document, selection);
    }
}

bool CanUndo(const Document& document, const Selection& selection) {
    return document.CanUndo() || selection.IsMoving();
}

std::string UndoName(const Document& document, const Selection& selection) {
    return selection.IsMoving() ? "Move" : document.UndoName();
}

std::string SelectionHint(const CellArea& area, bool editMode) {
    std::string hint = SelectionCaption(area);
    if (editMode) {
        hint += " --- Drag It: Move --- Arrows: Nudge --- Ctrl+X / C / V --- Del: Empty";
    }
    return hint;
}

bool FollowSelectionInStatus(StatusCaptions& captions, const Selection& selection,
                             std::optional<CellArea>& named, bool editMode,
                             const std::string& hint) {
    if (selection.area == named) {
        return false;
    }
    // The area is noted even when a report keeps the line. Later calls with the same area then
    // return early, so its caption is not written late over something else.
    named = selection.area;
    if (captions.reportShown) {
        return false;  // a command's report stays until the next edit
    }
    captions.status = named ? SelectionHint(*named, editMode) : hint;
    return true;
}

}  // namespace zmap
