#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "model/Map.h"

namespace zmap {

// A grid cell by row and column; either may lie outside the grid.
struct GridCell {
    int row = 0, column = 0;
    friend bool operator==(const GridCell&, const GridCell&) = default;
};

// A rectangle of grid cells: its top-left cell and its size in cells. An area may reach past
// the grid; ClippedToGrid gives the part that lies inside.
struct CellArea {
    int top = 0, left = 0;
    int rows = 0, columns = 0;

    int Bottom() const { return top + rows - 1; }
    int Right() const { return left + columns - 1; }
    bool IsEmpty() const { return rows <= 0 || columns <= 0; }
    bool Contains(int row, int column) const {
        return row >= top && row <= Bottom() && column >= left && column <= Right();
    }
    CellArea MovedBy(int down, int across) const {
        return {top + down, left + across, rows, columns};
    }

    friend bool operator==(const CellArea&, const CellArea&) = default;
};

// The rectangle between two cells, both included, in either order.
CellArea AreaBetween(int row0, int column0, int row1, int column1);

// The part of area inside the grid, or nothing when no cell of it is.
std::optional<CellArea> ClippedToGrid(const CellArea& area);

// A copied rectangle of cells, row by row: slot indices, -1 for empty.
struct Block {
    int rows = 0, columns = 0;
    std::vector<int16_t> cells;

    int16_t At(int row, int column) const {
        return cells[static_cast<std::size_t>(row) * static_cast<std::size_t>(columns) +
                     static_cast<std::size_t>(column)];
    }
    bool IsEmpty() const { return rows <= 0 || columns <= 0; }

    friend bool operator==(const Block&, const Block&) = default;
};

// The cells of area (clipped to the grid) as a block.
Block CopyCells(const Map& grid, const CellArea& area);

// Writes block with its top-left cell at (top, left); what falls outside the grid is dropped.
void PasteCells(Map& grid, const Block& block, int top, int left);

// Empties the cells of area that lie inside the grid.
void EmptyCells(Map& grid, const CellArea& area);

// The grid after moving the cells of area by (down, across): the cells they leave become empty,
// the cells they cover are replaced, and what lands beyond an edge is cut off.
Map MovedCells(const Map& grid, const CellArea& area, int down, int across);

}  // namespace zmap
