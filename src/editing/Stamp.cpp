/*
 * Writes a brush block into the level, once for a click or repeatedly along a stroke. StampPreview
 * does the clipping for both, so a stamp writes just the part that the preview shows. StampOnce
 * commits a step of its own, while StampAlong writes into a step its caller has opened and
 * remembers its places in the StampStroke between calls.
 */
#include "editing/Stamp.h"

#include <algorithm>

#include "editing/ToolEdit.h"

namespace zmap {

namespace {

bool Overlap(const CellArea& a, const CellArea& b) {
    // Bottom and Right are inclusive, so areas that merely touch do not overlap: columns 4 to 5
    // and 6 to 7 are apart.
    return a.top <= b.Bottom() && b.top <= a.Bottom() && a.left <= b.Right() && b.left <= a.Right();
}

// Writes what the preview holds into grid.
void Put(Map& grid, const ToolPreview& part) {
    PasteCells(grid, part.cells, part.top, part.left);
}

}  // namespace

std::optional<ToolPreview> StampPreview(const Block& brush, GridCell topLeft,
                                        const std::optional<CellArea>& selection) {
    if (brush.IsEmpty()) {
        return std::nullopt;
    }
    const std::optional<CellArea> kept = CellsWithin(
        {topLeft.row, topLeft.column, brush.rows, brush.columns}, ToolBounds(selection));
    if (!kept) {
        return std::nullopt;
    }
    ToolPreview part;
    part.top = kept->top;
    part.left = kept->left;
    part.cells.rows = kept->rows;
    part.cells.columns = kept->columns;
    part.cells.cells.reserve(static_cast<std::size_t>(kept->rows * kept->columns));
    for (int row = kept->top; row <= kept->Bottom(); ++row) {
        for (int column = kept->left; column <= kept->Right(); ++column) {
            // Subtracting the unclipped corner finds the brush cell: with topLeft.row at -1, level
            // row 0 reads brush row 1.
            part.cells.cells.push_back(brush.At(row - topLeft.row, column - topLeft.column));
        }
    }
    return part;
}

int StampOnce(Document& document, const Block& brush, GridCell topLeft,
              const std::optional<CellArea>& selection) {
    const std::optional<ToolPreview> part = StampPreview(brush, topLeft, selection);
    if (!part) {
        return 0;
    }
    Map result = document.Grid();
    Put(result, *part);
    return CommitCells(document, result, "Stamp");
}

int StampAlong(Document& document, const Block& brush, StampStroke& stroke,
               const std::vector<GridCell>& line, const std::optional<CellArea>& selection) {
    if (brush.IsEmpty()) {
        return 0;
    }
    Map result = document.Grid();
    for (const GridCell& cell : line) {
        const CellArea place{cell.row, cell.column, brush.rows, brush.columns};
        // With a brush 2 columns wide moving right from column 4, this stamps at 4, skips 5 and
        // stamps at 6.
        const bool overlaps =
            std::any_of(stroke.stamped.begin(), stroke.stamped.end(),
                        [&](const CellArea& earlier) { return Overlap(earlier, place); });
        if (overlaps) {
            continue;
        }
        // The full place is recorded before clipping, even if nothing of it can be written, so the
        // spacing stays the same across an edge.
        stroke.stamped.push_back(place);
        if (const std::optional<ToolPreview> part = StampPreview(brush, cell, selection)) {
            Put(result, *part);
        }
    }
    return WriteCells(document, result);
}

std::string StampedMessage(int count) {
    return "Stamped " + std::to_string(count) + (count == 1 ? " cell." : " cells.");
}

}  // namespace zmap
