#pragma once

#include "document/Editor.h"
#include "document/Map.h"
#include "ui/Canvas.h"
#include "view/Pictures.h"

namespace zmap {

// Where the picture of a slot goes for the cell (row, column), in a view whose top-left cell
// is (firstRow, firstColumn) and whose cells are zoom pixels wide. Pictures are always one
// cell wide; a picture not 16 pixels high stands on its cell's bottom edge, raised by the
// difference; slot 92 is raised by 8 pixels and slot 59 shifted half a cell to the right.
Rect CellRectangle(int slot, int pictureHeight, int row, int column, int zoom, int firstColumn,
                   int firstRow);

// Draws every non-empty cell of grid with its slot's picture, column by column from the left,
// each column from the bottom row up, so that later cells cover the tops of taller pictures
// below them. Cells holding no palette slot are left out. Columns whose pictures cannot reach
// the target are skipped: they would leave no trace.
void DrawCells(const Map& grid, const Pictures& pictures, int zoom, int firstColumn, int firstRow,
               Canvas& target);

// The map layer of a frame: the cells as the view offsets place them, then black below the
// grid's last row and right of its last column.
void DrawMap(const Editor& editor, const Pictures& pictures, Canvas& buffer);

}  // namespace zmap
