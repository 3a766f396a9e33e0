/*
 * Turns a screen's first column into a pixel rectangle of the scrolled map view and outlines it.
 * ScreenExtent does the arithmetic and may return a position left of or above the view.
 * ScreenExtentEdges and DrawScreenExtent each build the four sides from it, the first uncut, the
 * second cut to the map area and clip, so a change to the frame's shape belongs in both.
 */
#include "view/DrawScreenExtent.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/Map.h"
#include "view/CalcScreen.h"
#include "view/Region.h"

namespace zmap {

Rect ScreenExtent(const ViewState& view, int column) {
    const int zoom = view.zoomSize;
    const int rowOffset = RowOffset(view.scrollY);
    // The blue line's own row: its y in double, taken to single precision and rounded to the
    // nearest pixel, halves to even, as the line drawing does.
    const double lineY = static_cast<double>(zoom) / 16.0 * 156.0 - zoom * rowOffset;
    // The line lies 156 / 16 = 9.75 cells down: with rowOffset 0, zoom 16 gives 156, zoom 2 gives
    // 19.5 and so 20, zoom 6 gives 58.5 and so 58.
    const int top = static_cast<int>(std::lrint(static_cast<float>(lineY)));
    const int bottom = zoom * (kRows - rowOffset);
    const int left = zoom * (column - view.scrollX);
    // A negative height becomes 0, which the functions below take as nothing to frame.
    return {left, top, zoom * kScreenColumns, std::max(0, bottom - top)};
}

std::array<Rect, 4> ScreenExtentEdges(const ViewState& view, int column) {
    const Rect extent = ScreenExtent(view, column);
    if (extent.width <= 0 || extent.height <= 0) {
        return {};
    }
    const int right = extent.x + extent.width - 1;
    const int bottom = extent.y + extent.height - 1;
    return {Rect{extent.x, extent.y, extent.width, 1}, Rect{extent.x, bottom, extent.width, 1},
            Rect{extent.x, extent.y, 1, extent.height}, Rect{right, extent.y, 1, extent.height}};
}

void DrawScreenExtent(const ViewState& view, int column, Canvas& buffer, Rect clip) {
    const Rect extent = ScreenExtent(view, column);
    if (extent.width <= 0 || extent.height <= 0) {
        return;
    }
    const int right = extent.x + extent.width - 1;
    const int bottom = extent.y + extent.height - 1;
    // Clipped to the map area, so nothing reaches under the scroll bars.
    const ViewGeometry geometry = GeometryOf(view);
    const int areaRight = geometry.MapAreaWidth() - 1, areaBottom = geometry.MapAreaHeight() - 1;
    const auto fill = [&](int x0, int y0, int x1, int y1) {
        const int left = std::max(x0, 0), top = std::max(y0, 0);
        const int last = std::min(x1, areaRight), lowest = std::min(y1, areaBottom);
        // A side outside the map area is dropped, not moved to its border: a left side at x = -32
        // gives left 0 but last -32.
        if (left <= last && top <= lowest) {
            buffer.Fill(Intersection(clip, {left, top, last - left + 1, lowest - top + 1}),
                        kScreenExtentColour);
        }
    };
    // The sides share their corner pixels, which is harmless because a fill, unlike a flip, can be
    // repeated.
    fill(extent.x, extent.y, right, extent.y);
    fill(extent.x, bottom, right, bottom);
    fill(extent.x, extent.y, extent.x, bottom);
    fill(right, extent.y, right, bottom);
}

}  // namespace zmap
