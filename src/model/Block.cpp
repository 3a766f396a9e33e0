/*
 * Copies, pastes, empties and moves rectangles of map cells. Copying and emptying first cut the
 * area with ClippedToGrid, while pasting walks the whole block and leaves outside cells to
 * Map::Set. Moving combines the three on a copy of the grid, so the caller's map is unchanged.
 */
#include "model/Block.h"

#include <algorithm>

namespace zmap {

CellArea AreaBetween(int row0, int column0, int row1, int column1) {
    const int top = std::min(row0, row1), left = std::min(column0, column1);
    // Both end cells count, hence the + 1: rows 5 and 2 give top 2 and 4 rows.
    return {top, left, std::max(row0, row1) - top + 1, std::max(column0, column1) - left + 1};
}

std::optional<CellArea> ClippedToGrid(const CellArea& area) {
    if (area.IsEmpty()) {
        return std::nullopt;
    }
    const int top = std::max(area.top, 0), left = std::max(area.left, 0);
    const int bottom = std::min(area.Bottom(), kRows - 1);
    const int right = std::min(area.Right(), kColumns - 1);
    // An area wholly outside ends up inverted: top 20 stays 20 while bottom is cut to 15.
    if (top > bottom || left > right) {
        return std::nullopt;
    }
    return CellArea{top, left, bottom - top + 1, right - left + 1};
}

Block CopyCells(const Map& grid, const CellArea& area) {
    const std::optional<CellArea> inside = ClippedToGrid(area);
    if (!inside) {
        return {};
    }
    // The block takes the clipped size: top -2 with 5 rows gives 3 rows, starting at grid row 0.
    Block block{inside->rows, inside->columns, {}};
    block.cells.reserve(static_cast<std::size_t>(inside->rows * inside->columns));
    for (int row = inside->top; row <= inside->Bottom(); ++row) {
        for (int column = inside->left; column <= inside->Right(); ++column) {
            block.cells.push_back(grid.Get(row, column));
        }
    }
    return block;
}

void PasteCells(Map& grid, const Block& block, int top, int left) {
    for (int row = 0; row < block.rows; ++row) {
        for (int column = 0; column < block.columns; ++column) {
            grid.Set(top + row, left + column, block.At(row, column));  // Set skips the outside
        }
    }
}

void EmptyCells(Map& grid, const CellArea& area) {
    const std::optional<CellArea> inside = ClippedToGrid(area);
    if (!inside) {
        return;
    }
    for (int row = inside->top; row <= inside->Bottom(); ++row) {
        for (int column = inside->left; column <= inside->Right(); ++column) {
            grid.Set(row, column, kEmptyCell);
        }
    }
}

Map MovedCells(const Map& grid, const CellArea& area, int down, int across) {
    const std::optional<CellArea> inside = ClippedToGrid(area);
    Map moved = grid;
    if (!inside) {
        return moved;
    }
    // Copied first, so a move that overlaps its own place reads every cell before it is written.
    const Block block = CopyCells(grid, *inside);
    // Emptying must come before pasting: columns 3 to 5 moved right by one land on 4 to 6, and
    // emptying afterwards would wipe 4 and 5.
    EmptyCells(moved, *inside);
    // The offset is added to the clipped corner, because that is where the block's first cell came
    // from.
    PasteCells(moved, block, inside->top + down, inside->left + across);
    return moved;
}

}  // namespace zmap
