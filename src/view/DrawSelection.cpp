/*
 * Draws a selection over an already composed buffer as a tint and a dashed frame, and supplies the
 * grid to show while the selected block is being moved. SelectionShown settles which cells count,
 * and DrawSelection turns them into buffer pixels through the view's zoom and scroll, then tints
 * before it frames so that the dashes keep their pure black and white. The tint blends with what
 * the buffer holds, so a second pass over the same pixels would colour them more strongly.
 */
#include "view/DrawSelection.h"

#include <algorithm>

#include "view/Region.h"

namespace zmap {

namespace {

constexpr Pixel kDashDark = Rgb(0, 0, 0);
constexpr Pixel kDashLight = Rgb(255, 255, 255);
constexpr int kDashShift = 2;  // runs of 1 << 2 pixels
constexpr Pixel kTint = Rgb(51, 153, 255);

// The pattern hangs on buffer coordinates, not on the selection's corner, so a partial redraw
// meets the dashes already there. On row 0, x 0 to 3 are dark and 4 to 7 light.
Pixel DashAt(int x, int y) {
    return (((x + y) >> kDashShift) & 1) == 0 ? kDashDark : kDashLight;
}

// Each writes only the pixels inside clip, which lies inside the buffer.
void DashedRow(Canvas& buffer, const Rect& clip, int y, int left, int right) {
    if (y < clip.y || y >= clip.y + clip.height) {
        return;
    }
    for (int x = std::max(left, clip.x); x <= right && x < clip.x + clip.width; ++x) {
        buffer.Set(x, y, DashAt(x, y));
    }
}

void DashedColumn(Canvas& buffer, const Rect& clip, int x, int top, int bottom) {
    if (x < clip.x || x >= clip.x + clip.width) {
        return;
    }
    for (int y = std::max(top, clip.y); y <= bottom && y < clip.y + clip.height; ++y) {
        buffer.Set(x, y, DashAt(x, y));
    }
}

// Tints the pixels from (left, top) to (right, bottom), both included.
void TintArea(Canvas& buffer, const Rect& clip, int left, int top, int right, int bottom) {
    for (int y = std::max(top, clip.y); y <= bottom && y < clip.y + clip.height; ++y) {
        for (int x = std::max(left, clip.x); x <= right && x < clip.x + clip.width; ++x) {
            buffer.Set(x, y, Tinted(buffer.At(x, y)));
        }
    }
}

}  // namespace

Pixel Tinted(Pixel pixel) {
    Pixel result = pixel & 0xff000000u;
    for (const int shift : {16, 8, 0}) {
        const int channel = static_cast<int>((pixel >> shift) & 0xff);
        const int tint = static_cast<int>((kTint >> shift) & 0xff);
        // The division drops the fraction towards zero: white's first two channels go from 255 to
        // 255 - 51 = 204 and 255 - 25 = 230, and its last stays 255.
        result |= static_cast<Pixel>(channel + (tint - channel) / 4) << shift;
    }
    return result;
}

void DrawOverviewSelection(const Selection& selection, int cellPixels, Canvas& overview) {
    ViewState whole;
    whole.zoomSize = static_cast<int16_t>(cellPixels);
    DrawSelection(selection, whole, overview);
}

std::optional<Map> PreviewGrid(const Map& grid, const Selection& selection) {
    if (!selection.IsMoving()) {
        return std::nullopt;
    }
    // Relies on a moving selection having an area, which is read here without a test.
    return MovedCells(grid, *selection.area, selection.moveDown, selection.moveAcross);
}

std::optional<CellArea> SelectionShown(const Selection& selection) {
    if (!selection.area || !selection.IsMoving()) {
        return selection.area;
    }
    // What lands beyond an edge is cut off, so the frame shows only what stays.
    return ClippedToGrid(selection.area->MovedBy(selection.moveDown, selection.moveAcross));
}

void DrawSelection(const Selection& selection, const ViewState& view, Canvas& buffer, Rect clip) {
    const std::optional<CellArea> kept = SelectionShown(selection);
    if (!kept) {
        return;
    }
    const CellArea shown = *kept;
    clip = Intersection(clip, buffer.Bounds());
    if (IsEmpty(clip)) {
        return;
    }
    const long long zoom = view.zoomSize;
    // With zoom 16, scrollX 3 and two columns from column 5, left is 32 and right is 63, the last
    // pixel included.
    const long long left = zoom * (shown.left - view.scrollX);
    const long long top = zoom * (shown.top - RowOffset(view.scrollY));
    const long long right = left + zoom * shown.columns - 1;
    const long long bottom = top + zoom * shown.rows - 1;
    // Far outside the buffer nothing is drawn; what remains fits an int.
    if (right < 0 || bottom < 0 || left >= buffer.Width() || top >= buffer.Height()) {
        return;
    }
    // Limits to one pixel outside the buffer on either side, so an edge that is off screen stays
    // off screen instead of landing on the border.
    const auto near = [](long long v, int limit) {
        return static_cast<int>(std::max(-1LL, std::min(v, static_cast<long long>(limit))));
    };
    const int l = near(left, buffer.Width()), r = near(right, buffer.Width());
    const int t = near(top, buffer.Height()), b = near(bottom, buffer.Height());
    TintArea(buffer, clip, l, t, r, b);
    if (top >= 0) {
        DashedRow(buffer, clip, t, l, r);
    }
    if (bottom < buffer.Height()) {
        DashedRow(buffer, clip, b, l, r);
    }
    if (left >= 0) {
        DashedColumn(buffer, clip, l, t, b);
    }
    if (right < buffer.Width()) {
        DashedColumn(buffer, clip, r, t, b);
    }
}

}  // namespace zmap
