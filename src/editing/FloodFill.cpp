/*
 * Collects the connected cells that match the start cell, overwrites them in a copy of the grid
 * and commits that copy once. The region is complete before the first write, so new values cannot
 * affect which cells match. An empty region becomes nullopt, which the message function tells
 * apart from a count of zero.
 */
#include "editing/FloodFill.h"

#include <array>

#include "editing/Selection.h"
#include "editing/ToolEdit.h"

namespace zmap {

std::vector<GridCell> FloodRegion(const Map& grid, GridCell start, const CellArea& bounds) {
    const std::optional<CellArea> inside = ClippedToGrid(bounds);
    if (!inside || !inside->Contains(start.row, start.column)) {
        return {};
    }
    const int16_t piece = grid.Get(start.row, start.column);
    // An explicit stack rather than recursion: a region can hold the whole level.
    std::array<bool, kCellCount> seen{};
    const auto index = [](GridCell c) {
        return static_cast<std::size_t>(c.row * kColumns + c.column);
    };
    std::vector<GridCell> region;
    std::vector<GridCell> pending{start};
    // Cells are marked when pushed, not when popped; otherwise a cell with two matching neighbours
    // could be pushed twice and appear twice in the region.
    seen[index(start)] = true;
    while (!pending.empty()) {
        const GridCell cell = pending.back();
        pending.pop_back();
        region.push_back(cell);
        const std::array<GridCell, 4> neighbours{{{cell.row - 1, cell.column},
                                                  {cell.row + 1, cell.column},
                                                  {cell.row, cell.column - 1},
                                                  {cell.row, cell.column + 1}}};
        for (const GridCell& next : neighbours) {
            // Contains has to come first: from row 0 the upper neighbour has row -1, whose index
            // is negative and, cast to size_t, lies far past the end of seen.
            if (inside->Contains(next.row, next.column) && !seen[index(next)] &&
                grid.Get(next.row, next.column) == piece) {
                seen[index(next)] = true;
                pending.push_back(next);
            }
        }
    }
    return region;
}

std::optional<int> FloodFill(Document& document, const std::optional<CellArea>& selection,
                             GridCell start, int16_t slot) {
    const std::vector<GridCell> region = FloodRegion(document.Grid(), start, ToolBounds(selection));
    // A start inside the bounds is always part of its own region, so an empty one means the start
    // was outside.
    if (region.empty()) {
        return std::nullopt;
    }
    Map result = document.Grid();
    for (const GridCell& cell : region) {
        result.Set(cell.row, cell.column, slot);
    }
    return CommitCells(document, result, "Fill");
}

std::string FloodFillMessage(const std::optional<int>& changed, int16_t slot,
                             const std::optional<CellArea>& selection) {
    if (!changed) {
        return selection ? "Nothing filled: the cell is outside the selection."
                         : "Nothing filled: the cell is outside the level.";
    }
    return slot == kEmptyCell ? EmptiedMessage(*changed) : FilledMessage(*changed);
}

}  // namespace zmap
