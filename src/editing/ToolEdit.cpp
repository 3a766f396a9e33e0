/*
 * Works out which cells a tool may write and puts a finished grid into the document. A result is a
 * whole Map, compared cell by cell with the document's grid, so an equal one never reaches
 * ReplaceCells. CommitCells opens an undo step around its write, while WriteCells relies on the
 * step its caller has open.
 */
#include "editing/ToolEdit.h"

#include <algorithm>

namespace zmap {

CellArea ToolBounds(const std::optional<CellArea>& selection) {
    return selection.value_or(CellArea{0, 0, kRows, kColumns});
}

namespace {

int CellsDiffering(const Map& one, const Map& other) {
    int count = 0;
    for (std::size_t i = 0; i < one.Cells().size(); ++i) {
        count += one.Cells()[i] != other.Cells()[i] ? 1 : 0;
    }
    return count;
}

}  // namespace

std::optional<CellArea> CellsWithin(const CellArea& area, const CellArea& bounds) {
    const std::optional<CellArea> inside = ClippedToGrid(bounds);
    if (!inside || area.IsEmpty()) {
        return std::nullopt;
    }
    // Bottom and right edges are inclusive, hence the + 1 in the sizes: rows 2 to 5 within bounds
    // 4 to 9 give top 4, bottom 5 and 2 rows.
    const int top = std::max(area.top, inside->top);
    const int left = std::max(area.left, inside->left);
    const int bottom = std::min(area.Bottom(), inside->Bottom());
    const int right = std::min(area.Right(), inside->Right());
    if (top > bottom || left > right) {
        return std::nullopt;
    }
    return CellArea{top, left, bottom - top + 1, right - left + 1};
}

int CommitCells(Document& document, const Map& result, const std::string& name) {
    // Counted before the write, since afterwards the grids would no longer differ. Returning on 0
    // before the EditStep exists keeps an empty step from being opened.
    const int changed = CellsDiffering(document.Grid(), result);
    if (changed == 0) {
        return 0;
    }
    const EditStep step(document, name);  // whatever was in progress stays a step of its own
    document.ReplaceCells(result);
    return changed;
}

int WriteCells(Document& document, const Map& result) {
    const int changed = CellsDiffering(document.Grid(), result);
    if (changed > 0) {
        document.ReplaceCells(result);
    }
    return changed;
}

std::string WhereItActs(const std::optional<CellArea>& selection) {
    if (!selection) {
        return "in the whole level";
    }
    return "in the selection (" + std::to_string(selection->columns) + " \xc3\x97 " +
           std::to_string(selection->rows) + " cells)";
}

std::string EmptiedMessage(int count) {
    return "Emptied " + std::to_string(count) + (count == 1 ? " cell." : " cells.");
}

}  // namespace zmap
