/*
 * Marks the cells that hold a chosen piece and walks through them in either direction. The marks
 * keep only the slot, the optional area and the current cell, not a list of hits; the list is
 * built afresh from the grid on each step, so edits made in between are taken into account.
 * StartFinding has to set the slot before FindNext has anything to visit.
 */
#include "editing/FindPiece.h"

#include <algorithm>

#include "editing/OverviewNavigation.h"
#include "editing/StatusReport.h"
#include "model/TileCatalogue.h"
#include "view/MapArea.h"

namespace zmap {

namespace {

std::string NameOf(int16_t slot) {
    const std::string_view name = PieceName(slot);
    return name.empty() ? "Piece " + std::to_string(slot) : std::string(name);
}

// Only whole columns and rows count, so a cell cut off by the edge is treated as out of view. With
// scrollX 10 and 20 whole columns, columns 10 to 29 are in view.
bool InView(const ViewState& view, GridCell cell) {
    const int firstRow = RowOffset(view.scrollY);
    return cell.column >= view.scrollX && cell.column < view.scrollX + WholeColumnsInView(view) &&
           cell.row >= firstRow && cell.row < firstRow + WholeRowsInView(view);
}

// Column-major order, the order of CellsHolding.
bool Before(GridCell a, GridCell b) {
    return a.column != b.column ? a.column < b.column : a.row < b.row;
}

}  // namespace

std::vector<GridCell> CellsHolding(const Map& grid, int16_t slot,
                                   const std::optional<CellArea>& within) {
    std::vector<GridCell> cells;
    for (int column = 0; column < kColumns; ++column) {
        for (int row = 0; row < kRows; ++row) {
            if (grid.Get(row, column) == slot && (!within || within->Contains(row, column))) {
                cells.push_back({row, column});
            }
        }
    }
    return cells;
}

void StartFinding(PieceMarks& marks, const Document& document, int16_t slot,
                  const std::optional<CellArea>& selection, StatusCaptions& captions) {
    const std::size_t count = CellsHolding(document.Grid(), slot, selection).size();
    // Clears the current cell as well, so the first step after a new search starts from an end of
    // the list.
    marks = PieceMarks{};
    if (count == 0) {
        Report(captions, NameOf(slot) + (selection ? ": not used in the selection"
                                                   : ": not used in this level"));
        return;
    }
    marks.slot = slot;
    marks.within = selection;
    Report(captions,
           NameOf(slot) + ": " + std::to_string(count) + (count == 1 ? " cell" : " cells"));
}

bool FindNext(PieceMarks& marks, const Document& document, ViewState& view, const TabSizes& tabs,
              bool forward, StatusCaptions& captions) {
    if (!marks.slot) {
        return false;
    }
    const std::vector<GridCell> cells = CellsHolding(document.Grid(), *marks.slot, marks.within);
    if (cells.empty()) {
        // Edits since the marking began have removed every one.
        Report(captions, NameOf(*marks.slot) + ": not used in this level");
        // The slot stays marked, so if the piece is placed again the next step finds it, starting
        // from an end of the list.
        marks.current.reset();
        return true;
    }
    std::size_t next = forward ? 0 : cells.size() - 1;
    if (marks.current) {
        const GridCell current = *marks.current;
        if (forward) {
            // Searches by position rather than for the current cell itself, which may have been
            // overwritten since. If the current cell was column 4, row 1 and the hits left are
            // (column 2, row 5) and (column 4, row 9), the second is chosen and reported as 2 of
            // 2.
            const auto after = std::find_if(cells.begin(), cells.end(),
                                            [&](GridCell c) { return Before(current, c); });
            next = after != cells.end() ? static_cast<std::size_t>(after - cells.begin()) : 0;
        } else {
            const auto before = std::find_if(cells.rbegin(), cells.rend(),
                                             [&](GridCell c) { return Before(c, current); });
            // The distance to rend() is the hit's position counted from 1, hence the subtraction:
            // for index 1 of 4 cells it is 2, giving 1 again.
            next = before != cells.rend() ? static_cast<std::size_t>(cells.rend() - before) - 1
                                          : cells.size() - 1;
        }
    }
    marks.current = cells[next];
    if (!InView(view, cells[next])) {
        CentreViewOn(view, tabs, cells[next].column, cells[next].row);
    }
    Report(captions, NameOf(*marks.slot) + ": " + std::to_string(next + 1) + " of " +
                         std::to_string(cells.size()));
    return true;
}

void EndFinding(PieceMarks& marks) {
    marks = PieceMarks{};
}

}  // namespace zmap
