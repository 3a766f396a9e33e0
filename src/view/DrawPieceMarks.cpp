/*
 * Marks the cells that hold one chosen slot, both in the zoomed map view and on the small overview
 * picture. Neither function draws while marks.slot is unset, and both pick cells by the same test:
 * the slot matches, and the cell lies in marks.within if that is set. The two tests are written
 * out separately, so a change to one has to be repeated in the other. The map view alone singles
 * out marks.current.
 */
#include "view/DrawPieceMarks.h"

#include <algorithm>

#include "view/MapArea.h"
#include "view/OverviewRender.h"
#include "view/Region.h"

namespace zmap {

namespace {

// A frame of the given width along the inside of the box (x, y, size x size), clipped to clip,
// which lies in the buffer.
void FrameInside(Canvas& buffer, const Rect& clip, int x, int y, int size, int width,
                 Pixel colour) {
    // Half the box caps the thickness, but never below one pixel: width 3 at size 4 becomes 2,
    // which already fills the box, and size 1 still gets its single pixel.
    const int thick = std::min(width, std::max(1, size / 2));
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const bool edge = dx < thick || dy < thick || dx >= size - thick || dy >= size - thick;
            const int px = x + dx, py = y + dy;
            if (edge && px >= clip.x && py >= clip.y && px < clip.x + clip.width &&
                py < clip.y + clip.height) {
                buffer.Set(px, py, colour);
            }
        }
    }
}

}  // namespace

void DrawPieceMarks(const Map& grid, const PieceMarks& marks, const ViewState& view, Canvas& buffer,
                    Rect clip) {
    clip = Intersection(clip, buffer.Bounds());
    if (!marks.slot || IsEmpty(clip)) {
        return;
    }
    const ShownCells shown = CellsShown(view);
    const int zoom = view.zoomSize;
    const int firstRow = RowOffset(view.scrollY);
    for (int column = shown.firstColumn; column < shown.firstColumn + shown.columns; ++column) {
        for (int row = shown.firstRow; row < shown.firstRow + shown.rows; ++row) {
            if (grid.Get(row, column) != *marks.slot ||
                (marks.within && !marks.within->Contains(row, column))) {
                continue;
            }
            const int x = zoom * (column - view.scrollX), y = zoom * (row - firstRow);
            // Drops cells wholly outside clip before FrameInside walks all their zoom x zoom
            // pixels.
            if (IsEmpty(Intersection(clip, {x, y, zoom, zoom}))) {
                continue;
            }
            // Being current changes only the look; the cell has already passed the slot and within
            // tests.
            const bool current = marks.current == GridCell{row, column};
            FrameInside(buffer, clip, x, y, zoom, current ? 3 : 2,
                        current ? kCurrentMarkColour : kPieceMarkColour);
        }
    }
}

void DrawOverviewMarks(const Map& grid, const PieceMarks& marks, Canvas& overview) {
    if (!marks.slot) {
        return;
    }
    for (int row = 0; row < kRows; ++row) {
        for (int column = 0; column < kColumns; ++column) {
            if (grid.Get(row, column) == *marks.slot &&
                (!marks.within || marks.within->Contains(row, column))) {
                // With 2 pixels a cell, row 3, column 5 fills x 10 to 11 and y 6 to 7.
                overview.Fill(
                    {column * kOverviewZoom, row * kOverviewZoom, kOverviewZoom, kOverviewZoom},
                    kPieceMarkColour);
            }
        }
    }
}

}  // namespace zmap
