#pragma once

#include <array>
#include <cstdint>

#include "model/Map.h"
#include "raster/Canvas.h"
#include "view/Pictures.h"
#include "view/ViewState.h"

namespace zmap {

// Where the picture of a slot goes for the cell (row, column), in a view whose top-left cell
// is (firstRow, firstColumn) and whose cells are zoom pixels wide. Pictures are always one
// cell wide; a picture not 16 pixels high stands on its cell's bottom edge, raised by the
// difference; slot 92 is raised by 8 pixels and slot 59 shifted half a cell to the right.
Rect CellRectangle(int slot, int pictureHeight, int row, int column, int zoom, int firstColumn,
                   int firstRow);

// Where a slot's picture goes relative to its cell's top-left corner (x0, y0) at one zoom, the
// same for every cell. The offsets that round a half depend on whether the corner's coordinate
// is even or odd, so each comes twice: [0] for an even coordinate, [1] for an odd one.
struct SlotPlacement {
    int left[2] = {0, 0}, top[2] = {0, 0};
    int width = 0, height = 0;

    Rect At(int x0, int y0) const { return {x0 + left[x0 & 1], y0 + top[y0 & 1], width, height}; }
};

// The placement that gives CellRectangle's rectangle for every cell of the slot at this zoom.
SlotPlacement PlacementOf(int slot, int pictureHeight, int zoom);

// A stretch samples relative to its destination rectangle, so every cell of a slot at one zoom
// gets the same scaled picture (slot 59's rounded left edge moves it, not its pixels). A frame
// scales each picture the first time it needs it, into these canvases. They are kept from
// frame to frame only so that their memory is reused: nothing scaled in one frame is shown in
// another. The window's frame composer owns one; a caller without one gets a fresh one.
struct ScaledPictures {
    std::array<Canvas, kSlotCount> picture;
    std::array<std::uint64_t, kSlotCount> frame{};
    std::uint64_t currentFrame = 0;
};

// Draws every non-empty cell of grid with its slot's picture, column by column from the left,
// each column from the bottom row up, so that later cells cover the tops of taller pictures
// below them. Cells holding no palette slot are left out. Columns whose pictures cannot reach
// the target are skipped: they would leave no trace.
void DrawCells(const Map& grid, const Pictures& pictures, int zoom, int firstColumn, int firstRow,
               Canvas& target, ScaledPictures* scaled = nullptr);

// DrawCells for a target whose top edge lies top pixel rows below the grid's (at firstColumn):
// a band of a whole-level picture, from its pixel row top on. With an even top the band holds
// exactly the pixels of the whole picture there, since a cell's rounding depends only on
// whether its corner's coordinate is even.
void DrawCellsFromPixelRow(const Map& grid, const Pictures& pictures, int zoom, int firstColumn,
                           int top, Canvas& target);

// The map layer of a frame: the cells as the view offsets place them, then black below the
// grid's last row and right of its last column.
void DrawMap(const Map& grid, const ViewState& view, const Pictures& pictures, Canvas& buffer,
             ScaledPictures* scaled = nullptr);

// The start of a frame in one pass: inside visible, the buffer ends up exactly as clearing it
// to background and then DrawMap would leave it; outside visible nothing is written (the
// caller covers it later, or keeps what an earlier frame left there). Each pixel is written
// about once: only the cells that their own picture does not cover are cleared, and nothing is
// drawn where the black goes.
void ClearAndDrawMap(const Map& grid, const ViewState& view, const Pictures& pictures,
                     Pixel background, Rect visible, Canvas& buffer, ScaledPictures& scaled);

}  // namespace zmap
