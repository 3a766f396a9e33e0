/*
 * Both drawing functions scan cells for the marked slot, drop those outside the optional within
 * region and paint over what the canvas already holds. The map view visits just the cells
 * CellsShown reports and frames them, so the picture inside stays visible, while the overview
 * visits the whole level and fills its small squares. Without a marked slot neither touches its
 * canvas.
 */
#include "view/DrawPieceMarks.h"

#include <algorithm>

#include "view/MapArea.h"
#include "view/OverviewRender.h"

namespace zmap {

namespace {

// A frame of the given width along the inside of the box (x, y, size x size), clipped to the
// buffer.
void FrameInside(Canvas& buffer, int x, int y, int size, int width, Pixel colour) {
    // Half the box limits the thickness, but one pixel always remains: size 8 with width 3 leaves
    // a 2 x 2 middle open, while size 4 gets thickness 2 and is filled completely.
    const int thick = std::min(width, std::max(1, size / 2));
    for (int dy = 0; dy < size; ++dy) {
        for (int dx = 0; dx < size; ++dx) {
            const bool edge = dx < thick || dy < thick || dx >= size - thick || dy >= size - thick;
            const int px = x + dx, py = y + dy;
            if (edge && px >= 0 && py >= 0 && px < buffer.Width() && py < buffer.Height()) {
                buffer.Set(px, py, colour);
            }
        }
    }
}

}  // namespace

void DrawPieceMarks(const Map& grid, const PieceMarks& marks, const ViewState& view,
                    Canvas& buffer) {
    if (!marks.slot) {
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
            const bool current = marks.current == GridCell{row, column};
            FrameInside(buffer, zoom * (column - view.scrollX), zoom * (row - firstRow), zoom,
                        current ? 3 : 2, current ? kCurrentMarkColour : kPieceMarkColour);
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
                // The overview has no scroll offset, so row 3, column 5 at 2 pixels a cell fills
                // from (10, 6).
                overview.Fill(
                    {column * kOverviewZoom, row * kOverviewZoom, kOverviewZoom, kOverviewZoom},
                    kPieceMarkColour);
            }
        }
    }
}

}  // namespace zmap
