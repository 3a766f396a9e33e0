/*
 * Turns the box's surface, zoom and tab sizes into scroll ranges, tab positions and hit areas.
 * Spread carries a scroll position onto a tab's travel and back, using the ranges from MaxScrollX
 * and MaxScrollY. The tab rectangles and AreaAt take the same offsets, so a tab is hit where it is
 * drawn.
 */
#include "view/ViewGeometry.h"

#include <algorithm>
#include <cmath>

#include "model/Map.h"
#include "view/ViewState.h"

namespace zmap {

namespace {

using scroll_bar::kArrowSize;
using scroll_bar::kTrackStart;

// scroll spread over travel pixels as 0..range is; where the two are equal (the default box)
// the value is passed on unchanged, whatever the tab sizes.
int Spread(int value, int from, int to) {
    if (from == to) {
        return value;
    }
    // Once the two differ, a range of 0 would divide by zero, and a tab that fills its trough has
    // no travel.
    if (from <= 0 || to <= 0) {
        return 0;
    }
    return static_cast<int>(std::lround(static_cast<double>(value) * to / from));
}

// The first ScrollY that shows row `row` first (RowOffset counts 130 units for 16 rows).
int FirstScrollYOfRow(int row) {
    // RowOffset rounds, so the search counts up until the row is reached. Row 1 gives 5: 4 x 16 /
    // 130 = 0.49 rounds to 0, 5 x 16 / 130 = 0.62 to 1.
    int scrollY = 0;
    while (RowOffset(scrollY) < row) {
        ++scrollY;
    }
    return scrollY;
}

}  // namespace

int ViewGeometry::MaxScrollX() const {
    if (surfaceWidth <= kSurfaceWidth) {
        return tabs.MaxScrollX();
    }
    // The division drops a partly shown cell, so the last column can come fully into view: 980
    // pixels at zoom 16 count as 61 columns, not 61.25.
    return std::max(0, kColumns - MapAreaWidth() / std::max(1, zoomSize));
}

int ViewGeometry::MaxScrollY() const {
    if (surfaceHeight <= kSurfaceHeight) {
        return tabs.MaxScrollY();
    }
    // The range is in ScrollY units, not rows: a last first row of 5 becomes 37.
    return FirstScrollYOfRow(std::max(0, kRows - MapAreaHeight() / std::max(1, zoomSize)));
}

int ViewGeometry::HorizontalTabOffset(int scrollX) const {
    return Spread(scrollX, MaxScrollX(), HorizontalTabTravel());
}

int ViewGeometry::VerticalTabOffset(int scrollY) const {
    return Spread(scrollY, MaxScrollY(), VerticalTabTravel());
}

int ViewGeometry::ScrollXAtTabOffset(int offset) const {
    return Spread(offset, HorizontalTabTravel(), MaxScrollX());
}

int ViewGeometry::ScrollYAtTabOffset(int offset) const {
    return Spread(offset, VerticalTabTravel(), MaxScrollY());
}

Rect ViewGeometry::HorizontalTrough() const {
    return {kTrackStart, MapBottom(), HorizontalTrackLength(), kArrowSize};
}

Rect ViewGeometry::VerticalTrough() const {
    return {MapRight(), kTrackStart, kArrowSize, VerticalTrackLength()};
}

Rect ViewGeometry::HorizontalTab(int scrollX) const {
    return {kTrackStart + HorizontalTabOffset(scrollX), MapBottom(), tabs.width, kArrowSize};
}

Rect ViewGeometry::VerticalTab(int scrollY) const {
    return {MapRight(), kTrackStart + VerticalTabOffset(scrollY), kArrowSize, tabs.height};
}

BoxArea ViewGeometry::AreaAt(double x, double y, int scrollX, int scrollY) const {
    const double right = MapRight(), bottom = MapBottom();
    // The corner also passes the right arrow's test below, so it must come first.
    if (x > right && y > bottom) {
        return BoxArea::Corner;
    }
    if (x < kTrackStart && y > bottom) {
        return BoxArea::LeftArrow;
    }
    if (x > RightArrowLeft() && y > bottom) {
        return BoxArea::RightArrow;
    }
    if (x > right && y < kTrackStart) {
        return BoxArea::UpArrow;
    }
    if (x > right && y > DownArrowTop()) {
        return BoxArea::DownArrow;
    }
    // A tab's own edges are not part of it.
    const double tabLeft = kTrackStart + HorizontalTabOffset(scrollX);
    if (tabLeft < x && x < tabLeft + tabs.width && y > bottom) {
        return BoxArea::HorizontalTab;
    }
    const double tabTop = kTrackStart + VerticalTabOffset(scrollY);
    if (x > right && tabTop < y && y < tabTop + tabs.height) {
        return BoxArea::VerticalTab;
    }
    if (InMapArea(x, y)) {
        return BoxArea::Map;
    }
    // Outside the map area, a point not below it must lie right of it.
    return y > bottom ? BoxArea::HorizontalTrough : BoxArea::VerticalTrough;
}

}  // namespace zmap
