/*
 * Draws grid lines over the pixels already in the buffer by replacing each one on an inner cell
 * boundary with its GridPixel value, rows first and then columns.
 */
#include "view/DrawGrid.h"

#include <algorithm>

#include "model/Map.h"
#include "view/MapArea.h"

namespace zmap {

void DrawGrid(const ViewState& view, Canvas& buffer) {
    const int zoom = view.zoomSize;
    if (zoom < kSmallestGridZoom) {
        return;
    }
    const ShownCells shown = CellsShown(view);
    const ViewGeometry geometry = GeometryOf(view);
    const int right = std::min({buffer.Width(), geometry.MapAreaWidth(), zoom * shown.columns});
    const int bottom = std::min({buffer.Height(), geometry.MapAreaHeight(), zoom * shown.rows});
    Pixel* const pixels = buffer.Pixels();
    const auto flip = [&](int x, int y) {
        Pixel& p = pixels[static_cast<std::size_t>(y) * buffer.Width() + x];
        p = GridPixel(p);
    };
    // Starting at zoom leaves the top edge without a line: with zoom 16 and bottom 40, rows 16 and
    // 32 are drawn.
    for (int y = zoom; y < bottom; y += zoom) {
        for (int x = 0; x < right; ++x) {
            flip(x, y);
        }
    }
    // Where the lines cross, the pixel belongs to the row's line only.
    for (int x = zoom; x < right; x += zoom) {
        for (int y = 0; y < bottom; ++y) {
            // Row 0 is a multiple of zoom but has no line of its own, so the column must still
            // draw it.
            if (y % zoom != 0 || y == 0) {
                flip(x, y);
            }
        }
    }
}

}  // namespace zmap
