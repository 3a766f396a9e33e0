/*
 * Paints the two scroll bars over the bottom and right of the buffer, and reports beforehand which
 * part of the buffer they will leave visible, so that a caller need not paint the rest. Both
 * answers rest on the same two strip rectangles, and must keep doing so. Painting goes from back
 * to front: strips, then for each bar its arrows, trough and tab, and finally the corner.
 */
#include "view/DrawScrollBar.h"

#include <algorithm>

namespace zmap {

namespace {

using scroll_bar::kArrowSize;

void CopyWhole(Canvas& buffer, const Canvas& picture, int x, int y, const Rect& clip) {
    buffer.Paste(picture, x, y, clip);
}

// The white strips: below the map area and right of it, reaching past the surface (by 204 and
// 104 pixels, 200 and 100 past the box's outer edge).
Rect BottomStrip(const ViewGeometry& geometry) {
    return {0, geometry.MapBottom(), geometry.surfaceWidth + 204, 100};
}
Rect RightStrip(const ViewGeometry& geometry) {
    return {geometry.MapRight(), 0, 200, geometry.surfaceHeight + 104};
}

ViewGeometry GeometryDrawn(const ViewState& view, const Pictures& pictures) {
    // Both public functions get their geometry here, with tab sizes taken from the pictures, so
    // the area reported and the bars drawn follow one layout.
    return GeometryOf(view, TabSizesOf(pictures));
}

}  // namespace

Rect AreaLeftByScrollBars(const ViewState& view, const Pictures& pictures, const Canvas& buffer) {
    const ViewGeometry geometry = GeometryDrawn(view, pictures);
    const Rect bottom = BottomStrip(geometry), right = RightStrip(geometry);
    // Each strip must reach the buffer's right and bottom edges, or some pixels would be painted
    // by nobody. With a surface 800 wide the bottom strip ends at x = 1004, so a buffer 1100 wide
    // fails the test and the whole buffer is returned, as it is when the strip picture is null.
    const bool stripsCoverTheRest =
        !pictures.barStrip.IsNull() && buffer.Width() <= bottom.x + bottom.width &&
        buffer.Height() <= bottom.y + bottom.height && buffer.Width() <= right.x + right.width &&
        buffer.Height() <= right.y + right.height;
    if (!stripsCoverTheRest) {
        return buffer.Bounds();
    }
    // The minimum keeps the result inside a buffer smaller than the map area.
    return {0, 0, std::min(buffer.Width(), right.x), std::min(buffer.Height(), bottom.y)};
}

void DrawScrollBar(const ViewState& view, const ScrollBarState& bars, const Pictures& pictures,
                   Canvas& buffer, Rect clip) {
    const ViewGeometry geometry = GeometryDrawn(view, pictures);
    const Rect horizontalTab = geometry.HorizontalTab(view.scrollX);
    const Rect verticalTab = geometry.VerticalTab(view.scrollY);
    const Rect horizontalTrough = geometry.HorizontalTrough();
    const Rect verticalTrough = geometry.VerticalTrough();

    // The strips must come first: they run under the arrows, troughs and tabs and would wipe them
    // out if drawn later.
    buffer.StretchCopy(pictures.barStrip, pictures.barStrip.Bounds(), BottomStrip(geometry), clip);
    buffer.StretchCopy(pictures.barStrip, pictures.barStrip.Bounds(), RightStrip(geometry), clip);

    const Rect left = geometry.LeftArrow(), right = geometry.RightArrow();
    CopyWhole(buffer, bars.leftArrowDown ? pictures.leftArrowPressed : pictures.leftArrow, left.x,
              left.y, clip);
    CopyWhole(buffer, bars.rightArrowDown ? pictures.rightArrowPressed : pictures.rightArrow,
              right.x, right.y, clip);
    // The trough's picture is 16 pixels high, 2 below the bar's top edge.
    buffer.StretchCopy(pictures.horizontalTrack, {0, 0, 20, 16},
                       {horizontalTrough.x, horizontalTrough.y + 2, horizontalTrough.width, 16},
                       clip);
    // The source is as wide as the tab itself, so the picture is not stretched along the bar. It
    // has to follow the trough, which would otherwise cover it.
    buffer.StretchCopy(bars.horizontalTabHot ? pictures.horizontalTabHot : pictures.horizontalTab,
                       {0, 0, horizontalTab.width, kArrowSize}, horizontalTab, clip);

    const Rect up = geometry.UpArrow(), down = geometry.DownArrow();
    CopyWhole(buffer, bars.upArrowDown ? pictures.upArrowPressed : pictures.upArrow, up.x, up.y,
              clip);
    CopyWhole(buffer, bars.downArrowDown ? pictures.downArrowPressed : pictures.downArrow, down.x,
              down.y, clip);
    // Unlike the horizontal trough, this one is stretched over its full rectangle, with no 2-pixel
    // inset.
    buffer.StretchCopy(pictures.verticalTrack, {0, 0, 20, 20}, verticalTrough, clip);
    buffer.StretchCopy(bars.verticalTabHot ? pictures.verticalTabHot : pictures.verticalTab,
                       {0, 0, kArrowSize, verticalTab.height}, verticalTab, clip);

    const Rect corner = geometry.Corner();
    CopyWhole(buffer, pictures.corner, corner.x, corner.y, clip);
}

}  // namespace zmap
