/*
 * Shows what a tool would place: GridWithPreview gives the map layer a grid with the cells written
 * in, and DrawToolPreview outlines those cells in the buffer. The outline is two nested one-pixel
 * rectangles from EdgeOf, placed by the view's zoom and scroll. The document's grid is left
 * untouched, since the cells go into a copy.
 */
#include "view/DrawToolPreview.h"

#include <algorithm>

#include "view/Region.h"

namespace zmap {

namespace {

constexpr Pixel kOutlineOuter = Rgb(0, 0, 255);
constexpr Pixel kOutlineInner = Rgb(255, 255, 255);

// Sets the pixels of the rectangle's edge (one pixel wide) that lie in clip, which lies in the
// buffer.
void EdgeOf(Canvas& buffer, const Rect& clip, long long left, long long top, long long right,
            long long bottom, Pixel colour) {
    // A small outline has no room for the inner line: one cell at zoom 2 spans pixels 0 to 1, so
    // the inner edge would run from 1 to 0 and is left out.
    if (right < left || bottom < top) {
        return;
    }
    const auto set = [&](long long x, long long y) {
        if (x >= clip.x && y >= clip.y && x < clip.x + clip.width && y < clip.y + clip.height) {
            buffer.Set(static_cast<int>(x), static_cast<int>(y), colour);
        }
    };
    // Limits just the length of the loops. The fixed coordinate of each side stays in 64 bits
    // until the clip test has passed, so the casts lose nothing.
    const long long x0 = std::max(left, -1LL), x1 = std::min(right, 1LL * buffer.Width());
    const long long y0 = std::max(top, -1LL), y1 = std::min(bottom, 1LL * buffer.Height());
    for (long long x = x0; x <= x1; ++x) {
        set(x, top);
        set(x, bottom);
    }
    for (long long y = y0; y <= y1; ++y) {
        set(left, y);
        set(right, y);
    }
}

}  // namespace

Map GridWithPreview(const Map& grid, const ToolPreview& preview) {
    Map shown = grid;
    PasteCells(shown, preview.cells, preview.top, preview.left);
    return shown;
}

void DrawToolPreview(const ToolPreview& preview, const ViewState& view, Canvas& buffer, Rect clip) {
    clip = Intersection(clip, buffer.Bounds());
    if (preview.cells.IsEmpty() || IsEmpty(clip)) {
        return;
    }
    const long long zoom = view.zoomSize;
    const long long left = zoom * (preview.left - view.scrollX);
    const long long top = zoom * (preview.top - RowOffset(view.scrollY));
    const long long right = left + zoom * preview.cells.columns - 1;
    const long long bottom = top + zoom * preview.cells.rows - 1;
    if (right < 0 || bottom < 0 || left >= buffer.Width() || top >= buffer.Height()) {
        return;
    }
    EdgeOf(buffer, clip, left, top, right, bottom, kOutlineOuter);
    EdgeOf(buffer, clip, left + 1, top + 1, right - 1, bottom - 1, kOutlineInner);
}

}  // namespace zmap
