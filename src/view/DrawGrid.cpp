/*
 * Lays the grid over an already painted buffer by flipping pixels in place. The area is cut first,
 * because the pixels are then reached through a raw pointer with no bounds check; row lines
 * follow, then column lines. The flip is an XOR, so flipping a pixel twice restores it: drawing
 * the grid again over the same area would erase it.
 */
#include "view/DrawGrid.h"

#include <algorithm>

#include "model/Map.h"
#include "view/MapArea.h"
#include "view/Region.h"

namespace zmap {

void DrawGrid(const ViewState& view, Canvas& buffer, Rect clip) {
    const int zoom = view.zoomSize;
    if (zoom < kSmallestGridZoom) {
        return;
    }
    const ShownCells shown = CellsShown(view);
    const ViewGeometry geometry = GeometryOf(view);
    const Rect lines = Intersection(Intersection(clip, buffer.Bounds()),
                                    {0, 0, std::min(geometry.MapAreaWidth(), zoom * shown.columns),
                                     std::min(geometry.MapAreaHeight(), zoom * shown.rows)});
    if (IsEmpty(lines)) {
        return;
    }
    const int left = lines.x, top = lines.y;
    const int right = lines.x + lines.width, bottom = lines.y + lines.height;
    Pixel* const pixels = buffer.Pixels();
    const auto flip = [&](int x, int y) {
        Pixel& p = pixels[static_cast<std::size_t>(y) * buffer.Width() + x];
        p = GridPixel(p);
    };
    // The first line at or after a coordinate; the one at 0 is never drawn.
    const auto firstLine = [zoom](int from) {
        // Rounds up to a multiple of zoom: at zoom 16, 17 gives 32, 16 stays 16, and 0 is lifted
        // to 16.
        return std::max(zoom, (from + zoom - 1) / zoom * zoom);
    };
    for (int y = firstLine(top); y < bottom; y += zoom) {
        for (int x = left; x < right; ++x) {
            flip(x, y);
        }
    }
    // Where the lines cross, the pixel belongs to the row's line only.
    for (int x = firstLine(left); x < right; x += zoom) {
        for (int y = top; y < bottom; ++y) {
            // Row 0 has no row line, so the column lines must cover it themselves.
            if (y % zoom != 0 || y == 0) {
                flip(x, y);
            }
        }
    }
}

}  // namespace zmap
