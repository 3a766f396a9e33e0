#include "view/DrawMap.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zmap {

namespace {

constexpr int kStandardHeight = 16;
constexpr int kRaisedSlot = 92;   // drawn 8 pixels higher than its cell
constexpr int kShiftedSlot = 59;  // drawn half a cell to the right
constexpr int kRaise = 8;

// Every value rounded here is a multiple of 1/16; halves go to the even neighbour.
int Nearest(double value) {
    return static_cast<int>(std::nearbyint(value));
}

}  // namespace

Rect CellRectangle(int slot, int pictureHeight, int row, int column, int zoom, int firstColumn,
                   int firstRow) {
    const int x0 = zoom * (column - firstColumn);
    const int y0 = zoom * (row - firstRow);
    if (pictureHeight == kStandardHeight) {
        return {x0, slot == kRaisedSlot ? y0 - kRaise : y0, zoom, zoom};
    }
    const double z = zoom;
    // The offset is the absolute difference, so short pictures are raised as well.
    const int top = Nearest(y0 - std::abs(pictureHeight - kStandardHeight) * z / 16.0);
    const int height = Nearest(pictureHeight * z / 16.0);
    const int left = slot == kShiftedSlot ? Nearest(x0 + z / 2.0) : x0;
    return {left, top, zoom, height};
}

void DrawCells(const Map& grid, const Pictures& pictures, int zoom, int firstColumn, int firstRow,
               Canvas& target) {
    if (zoom <= 0) {
        return;  // every rectangle would be empty
    }
    // A cell's picture spans at most [x0, x0 + 2 * zoom) horizontally (slot 59 reaches half a
    // cell into the next column), so only these columns can touch the target.
    const int firstDrawn = std::max(0, firstColumn - 1);
    const int lastDrawn = std::min(kColumns - 1, firstColumn + (target.Width() - 1) / zoom);
    for (int column = firstDrawn; column <= lastDrawn; ++column) {
        for (int row = kRows - 1; row >= 0; --row) {
            const int slot = grid.Get(row, column);
            if (slot < 0 || slot >= kSlotCount) {
                continue;
            }
            const Canvas& picture = pictures.Tile[static_cast<std::size_t>(slot)];
            const Rect whole{0, 0, picture.Width(), picture.Height()};
            target.StretchCopy(
                picture, whole,
                CellRectangle(slot, picture.Height(), row, column, zoom, firstColumn, firstRow));
        }
    }
}

void DrawMap(const Editor& editor, const Pictures& pictures, Canvas& buffer) {
    const int zoom = editor.ZoomSize;
    const int rowOffset = RowOffset(editor.ScrollY);
    DrawCells(editor.Grid, pictures, zoom, editor.ScrollX, rowOffset, buffer);

    // Black below the last row and right of the last column, reaching well past the buffer.
    const Canvas& black = pictures.BuffBlack;
    const Rect whole{0, 0, black.Width(), black.Height()};
    const int fillWidth = kBoxOuterWidth + 200;
    const int fillHeight = kBoxOuterHeight + 600;
    buffer.StretchCopy(black, whole, {0, zoom * (kRows - rowOffset), fillWidth, fillHeight});
    buffer.StretchCopy(black, whole,
                       {zoom * (kColumns - editor.ScrollX), 0, fillWidth, fillHeight});
}

}  // namespace zmap
