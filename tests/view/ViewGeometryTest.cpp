// The map box's geometry at its default size and at larger ones: where the bars' parts lie, how
// far the tabs travel, and which part a point is over.
#include "view/ViewGeometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "model/Map.h"
#include "view/MapArea.h"
#include "view/ViewState.h"

namespace zmap {
namespace {

// Checks where the map, arrows, troughs and tabs lie, how scroll positions turn into tab offsets
// and back, and which part a point hits. The default 645 x 276 box is pinned to fixed numbers and
// to a separate hit test written out with constants. Larger boxes are then checked by rules that
// hold at several sizes and by one worked 1600 x 700 example. The last test carries the larger
// size into the view's cell counts.
TEST(ViewGeometry, TheDefaultBoxHasTheNumbersTheViewWasDrawnWith) {
    const ViewGeometry geometry;
    struct Number {
        const char* what;
        int actual, expected;
    };
    // The numbers hang together: 645 - 20 leaves a map 625 wide, two 20-pixel arrows leave a
    // trough of 585, and the 114-pixel tab leaves 471 to travel. Downwards, 276 - 20 = 256, then
    // 216, then 216 - 86 = 130. Travel equals the scroll range in both directions, so one scroll
    // step moves a tab one pixel.
    const Number numbers[] = {
        {"map right", geometry.MapRight(), 625},
        {"map bottom", geometry.MapBottom(), 256},
        {"map area width", geometry.MapAreaWidth(), 625},
        {"map area height", geometry.MapAreaHeight(), 256},
        {"right arrow left", geometry.RightArrowLeft(), 605},
        {"down arrow top", geometry.DownArrowTop(), 236},
        {"horizontal trough", geometry.HorizontalTrackLength(), 585},
        {"vertical trough", geometry.VerticalTrackLength(), 216},
        {"largest first column", geometry.tabs.MaxScrollX(), 471},
        {"largest ScrollY", geometry.tabs.MaxScrollY(), 130},
        {"horizontal travel", geometry.HorizontalTabTravel(), 471},
        {"vertical travel", geometry.VerticalTabTravel(), 130},
    };
    for (const Number& n : numbers) {
        EXPECT_EQ(n.actual, n.expected) << n.what;
    }
    EXPECT_EQ(geometry.LeftArrow(), (Rect{0, 256, 20, 20}));
    EXPECT_EQ(geometry.RightArrow(), (Rect{605, 256, 20, 20}));
    EXPECT_EQ(geometry.UpArrow(), (Rect{625, 0, 20, 20}));
    EXPECT_EQ(geometry.DownArrow(), (Rect{625, 236, 20, 20}));
    EXPECT_EQ(geometry.Corner(), (Rect{625, 256, 20, 20}));
    EXPECT_EQ(geometry.HorizontalTrough(), (Rect{20, 256, 585, 20}));
    EXPECT_EQ(geometry.VerticalTrough(), (Rect{625, 20, 20, 216}));
    // A tab lies ScrollX (ScrollY) pixels along its trough, for every position and also for
    // tab pictures of other sizes.
    for (const TabSizes tabs : {TabSizes{}, TabSizes{400, 200}, TabSizes{700, 300}}) {
        const ViewGeometry other{kSurfaceWidth, kSurfaceHeight, tabs};
        // Runs past both ends of the range on purpose: the conversions do not clamp, so -5 gives
        // -5 and 600 gives 600.
        for (int scroll = -5; scroll <= 600; ++scroll) {
            ASSERT_EQ(other.HorizontalTabOffset(scroll), scroll);
            ASSERT_EQ(other.VerticalTabOffset(scroll), scroll);
            ASSERT_EQ(other.ScrollXAtTabOffset(scroll), scroll);
            ASSERT_EQ(other.ScrollYAtTabOffset(scroll), scroll);
        }
    }
    EXPECT_EQ(geometry.HorizontalTab(100), (Rect{120, 256, 114, 20}));
    EXPECT_EQ(geometry.VerticalTab(50), (Rect{625, 70, 20, 86}));
    // A default view must produce the default geometry, otherwise the numbers above would not
    // describe what a fresh view shows.
    EXPECT_EQ(GeometryOf(ViewState{}), geometry);
}

// The hit test as the move handler wrote it for the 645 x 276 surface, kept here to compare.
BoxArea DefaultBoxAreaAt(double x, double y, int scrollX, int scrollY) {
    // The order of the tests matters. A corner point such as 630,260 also satisfies the right
    // arrow's condition, so the corner goes first. The comparisons are strict, so a point exactly
    // on x = 625 or y = 256 still belongs to the map side.
    if (x > 625 && y > 256)
        return BoxArea::Corner;
    if (x < 20 && y > 256)
        return BoxArea::LeftArrow;
    if (x > 605 && y > 256)
        return BoxArea::RightArrow;
    if (x > 625 && y < 20)
        return BoxArea::UpArrow;
    if (x > 625 && y > 236)
        return BoxArea::DownArrow;
    // Both ends of the tab are excluded. At scrollX 100 it covers 120 < x < 234, and x = 120
    // itself falls through to the trough.
    const double hTabLeft = scrollX + 20;
    if (hTabLeft < x && x < hTabLeft + 114 && y > 256)
        return BoxArea::HorizontalTab;
    const double vTabTop = scrollY + 20;
    if (x > 625 && vTabTop < y && y < vTabTop + 86)
        return BoxArea::VerticalTab;
    // What is left of the bars once arrows and tabs are ruled out is trough. There is no outer
    // limit, so points below or to the right of the surface still hit a bar.
    if (y > 256)
        return BoxArea::HorizontalTrough;
    if (x > 625)
        return BoxArea::VerticalTrough;
    return BoxArea::Map;
}

TEST(ViewGeometry, TheDefaultBoxHitsEveryHalfPixelWhereItAlwaysDid) {
    const ViewGeometry geometry;
    // Start, middle and end of both scroll ranges, so the tabs are tried touching either arrow and
    // clear of both.
    for (const auto& [scrollX, scrollY] :
         {std::pair{0, 0}, std::pair{100, 50}, std::pair{471, 130}}) {
        // Half-pixel steps land exactly on the edges and just to either side, which tells a strict
        // comparison from an inclusive one. Steps of 0.5 are exact in a double, so no error builds
        // up along the way.
        for (double y = -30; y <= 310; y += 0.5) {
            for (double x = -30; x <= 680; x += 0.5) {
                ASSERT_EQ(geometry.AreaAt(x, y, scrollX, scrollY),
                          DefaultBoxAreaAt(x, y, scrollX, scrollY))
                    << x << "," << y << " scrolled " << scrollX << "," << scrollY;
            }
        }
    }
}

// Larger boxes: the bars follow the right and bottom edges, the parts keep their sizes, the
// troughs take the rest, and the tabs travel the whole trough at both ends.
TEST(ViewGeometry, LargerBoxesPutTheBarsAlongTheirEdges) {
    struct Box {
        int width, height;
    };
    for (const Box box : {Box{645, 276}, Box{646, 277}, Box{1000, 500}, Box{1596, 696},
                          Box{1555, 983}, Box{3836, 2000}}) {
        SCOPED_TRACE(::testing::Message() << box.width << " x " << box.height);
        const ViewGeometry geometry{box.width, box.height, TabSizes{}};
        const int right = box.width - 20, bottom = box.height - 20;
        EXPECT_EQ(geometry.MapAreaWidth(), right);
        EXPECT_EQ(geometry.MapAreaHeight(), bottom);
        EXPECT_EQ(geometry.LeftArrow(), (Rect{0, bottom, 20, 20}));
        EXPECT_EQ(geometry.RightArrow(), (Rect{right - 20, bottom, 20, 20}));
        EXPECT_EQ(geometry.UpArrow(), (Rect{right, 0, 20, 20}));
        EXPECT_EQ(geometry.DownArrow(), (Rect{right, bottom - 20, 20, 20}));
        EXPECT_EQ(geometry.Corner(), (Rect{right, bottom, 20, 20}));
        EXPECT_EQ(geometry.HorizontalTrough(), (Rect{20, bottom, right - 40, 20}));
        EXPECT_EQ(geometry.VerticalTrough(), (Rect{right, 20, 20, bottom - 40}));

        // The tabs spread the ranges over their travel, from end to end.
        for (const int zoom : {2, 16, 40, 64}) {
            SCOPED_TRACE(zoom);
            const ViewGeometry zoomed{box.width, box.height, TabSizes{}, zoom};
            const int maxX = zoomed.MaxScrollX(), maxY = zoomed.MaxScrollY();
            EXPECT_EQ(zoomed.HorizontalTab(0), (Rect{20, bottom, 114, 20}));
            EXPECT_EQ(zoomed.VerticalTab(0), (Rect{right, 20, 20, 86}));
            if (maxX > 0) {
                const Rect hEnd = zoomed.HorizontalTab(maxX);
                EXPECT_EQ(hEnd.x + hEnd.width, zoomed.RightArrowLeft()) << "meets the right arrow";
            }
            if (maxY > 0) {
                const Rect vEnd = zoomed.VerticalTab(maxY);
                EXPECT_EQ(vEnd.y + vEnd.height, zoomed.DownArrowTop()) << "meets the down arrow";
            }
            // Where the travel has a pixel for every unit, every position has its own tab
            // place; where it has fewer (a narrow box at a high zoom), the tab never goes back.
            const auto spreads = [](int max, int travel, auto offsetOf, auto scrollAt) {
                int last = -1;
                for (int scroll = 0; scroll <= max; ++scroll) {
                    const int offset = offsetOf(scroll);
                    if (travel >= max) {
                        ASSERT_GT(offset, last) << scroll;
                        ASSERT_EQ(scrollAt(offset), scroll);
                    } else {
                        ASSERT_GE(offset, last) << scroll;
                    }
                    last = offset;
                }
                EXPECT_EQ(scrollAt(travel), max) << "the end of the travel is the range's end";
            };
            spreads(
                maxX, zoomed.HorizontalTabTravel(),
                [&](int s) { return zoomed.HorizontalTabOffset(s); },
                [&](int o) { return zoomed.ScrollXAtTabOffset(o); });
            spreads(
                maxY, zoomed.VerticalTabTravel(),
                [&](int s) { return zoomed.VerticalTabOffset(s); },
                [&](int o) { return zoomed.ScrollYAtTabOffset(o); });
        }
    }
}

// The scroll ranges for box x zoom. The default box keeps the tabs' ranges at every zoom (even
// where they cannot reach the last column, or show black past it); along an axis on which the
// box is larger the range ends where column 500 (row 15) is the last whole cell in view, and
// is 0 when the whole level fits.
TEST(ViewGeometry, TheScrollRangesEndWhereTheLevelMeetsTheFarEdge) {
    struct Case {
        int width, height, zoom;
        int maxScrollX, maxScrollY;
    };
    const Case cases[] = {
        {645, 276, 16, 471, 130}, {645, 276, 2, 471, 130}, {645, 276, 64, 471, 130},
        {646, 276, 16, 462, 130},  // 626 / 16 = 39 whole columns: 501 - 39
        {645, 277, 16, 471, 0},    // 257 / 16: all 16 rows fit
        {645, 277, 32, 471, 61},   // 8 whole rows: row 8 first, from ScrollY 61
        {1600, 700, 16, 403, 0},   // 1580 / 16 = 98
        {1600, 700, 64, 477, 45},  // 24 whole columns; 10 whole rows: row 6 first
        {1600, 700, 2, 0, 0},      // 790 columns: the whole level fits
        {1600, 1200, 16, 403, 0},  // a maximised window
        {1600, 1200, 64, 477, 0},  // 1180 / 64 = 18 rows
        {1000, 1000, 64, 486, 5},  // 15 whole rows: row 1 first
        {8036, 400, 16, 0, 0},     // 8016 / 16 = 501 columns exactly
        {8035, 400, 16, 1, 0},     // one pixel short of the last column
        {700, 300, 24, 473, 37},   // 680 / 24 = 28; 280 / 24 = 11 rows: row 5 first
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << " x " << c.height << " at " << c.zoom);
        const ViewGeometry geometry{c.width, c.height, TabSizes{}, c.zoom};
        EXPECT_EQ(geometry.MaxScrollX(), c.maxScrollX);
        EXPECT_EQ(geometry.MaxScrollY(), c.maxScrollY);
        ViewState view;
        view.surfaceWidth = c.width;
        view.surfaceHeight = c.height;
        view.zoomSize = static_cast<int16_t>(c.zoom);
        EXPECT_EQ(GeometryOf(view).MaxScrollX(), c.maxScrollX);
        if (c.width > kSurfaceWidth && c.maxScrollX > 0) {
            EXPECT_EQ(c.maxScrollX + WholeColumnsInView(view), kColumns) << "column 500 last";
        }
        if (c.height > kSurfaceHeight && c.maxScrollY > 0) {
            EXPECT_EQ(RowOffset(c.maxScrollY) + WholeRowsInView(view), kRows) << "row 15 last";
            EXPECT_LT(RowOffset(c.maxScrollY - 1), RowOffset(c.maxScrollY)) << "its first unit";
        }
        // Whatever the view held, KeepScrollInRange brings it within the ranges.
        view.scrollX = 500;
        view.scrollY = 130;
        KeepScrollInRange(view, TabSizes{});
        EXPECT_EQ(view.scrollX, c.maxScrollX);
        EXPECT_EQ(view.scrollY, c.maxScrollY);
    }
    // The default box's ranges follow the tab pictures, as they always did.
    const ViewGeometry wideTabs{645, 276, TabSizes{200, 100}, 16};
    EXPECT_EQ(wideTabs.MaxScrollX(), 385);
    EXPECT_EQ(wideTabs.MaxScrollY(), 116);
}

TEST(ViewGeometry, LargerBoxesHitTheirPartsWhereTheyAreDrawn) {
    // 1600 x 700 at 400 %: map area 1580 x 680; arrows at 1560 (right) and 660 (down); the
    // horizontal tab travels 1426 pixels for 477 columns, the vertical one 554 for 45.
    const ViewGeometry geometry{1600, 700, TabSizes{}, 64};
    const Rect hTab = geometry.HorizontalTab(300), vTab = geometry.VerticalTab(30);
    EXPECT_EQ(hTab.x, 20 + 897);  // 300 x 1426 / 477 = 896.9
    EXPECT_EQ(vTab.y, 20 + 369);  // 30 x 554 / 45 = 369.3
    struct Case {
        double x, y;
        BoxArea area;
    };
    const Case cases[] = {
        {1590, 690, BoxArea::Corner},
        {1580.5, 680.5, BoxArea::Corner},
        {10, 690, BoxArea::LeftArrow},
        {1570, 690, BoxArea::RightArrow},
        {1560, 690, BoxArea::HorizontalTrough},
        {1590, 10, BoxArea::UpArrow},
        {1590, 670, BoxArea::DownArrow},
        {1590, 660, BoxArea::VerticalTrough},
        {hTab.x + 0.5, 690, BoxArea::HorizontalTab},
        {hTab.x - 1.0, 690, BoxArea::HorizontalTrough},
        {hTab.x + 113.5, 690, BoxArea::HorizontalTab},
        {1590, vTab.y + 0.5, BoxArea::VerticalTab},
        {1590, vTab.y + 86.0, BoxArea::VerticalTrough},
        {1580, 680, BoxArea::Map},
        {800, 300, BoxArea::Map},
        {640, 270, BoxArea::Map},  // the default box's corner is map here
        {-50, -50, BoxArea::Map},
        {800, 2000, BoxArea::HorizontalTrough},
        {3000, 500, BoxArea::VerticalTrough},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(geometry.AreaAt(c.x, c.y, 300, 30), c.area) << c.x << "," << c.y;
    }
}

// The one hit test: AreaAt for the mouse, PointerOverMap for the box's keys, on the edges that
// matter. A pointer on a whole pixel (as the window reports it) at the first bar pixel lies on
// the bars' edge line, which the map area includes; inside that pixel it is the bar. The black
// beyond the level is map area.
TEST(ViewGeometry, TheMouseAndTheKeysAgreeOnEveryEdge) {
    struct Case {
        const char* what;
        int width, height, scrollX;
        double x, y;
        BoxArea area;
        bool overMap;
    };
    const Case cases[] = {
        {"the map area's last pixel", 645, 276, 0, 624, 255, BoxArea::Map, true},
        {"the last pixel's far edge", 645, 276, 0, 624.99, 255.99, BoxArea::Map, true},
        {"the vertical bar's first pixel", 645, 276, 0, 625, 100, BoxArea::Map, true},
        {"inside it", 645, 276, 0, 625.5, 150, BoxArea::VerticalTrough, false},
        {"the horizontal bar's first pixel", 645, 276, 0, 300, 256, BoxArea::Map, true},
        {"inside it", 645, 276, 0, 300, 256.5, BoxArea::HorizontalTrough, false},
        {"the up arrow", 645, 276, 0, 626, 10, BoxArea::UpArrow, false},
        {"the level's last cell", 645, 276, 471, 470, 100, BoxArea::Map, true},
        {"beyond the level", 645, 276, 471, 500, 100, BoxArea::Map, true},
        {"left of the surface", 645, 276, 0, -1, 100, BoxArea::Map, false},
        {"above it", 645, 276, 0, 100, -0.5, BoxArea::Map, false},
        {"right of it", 645, 276, 0, 700, 150, BoxArea::VerticalTrough, false},
        {"below it", 645, 276, 0, 300, 400, BoxArea::HorizontalTrough, false},
        {"the map area's last pixel", 1600, 1200, 0, 1579, 1179, BoxArea::Map, true},
        {"the vertical bar's first pixel", 1600, 1200, 0, 1580, 600, BoxArea::Map, true},
        {"inside it", 1600, 1200, 0, 1580.5, 600, BoxArea::VerticalTrough, false},
        {"the horizontal bar's first pixel", 1600, 1200, 0, 800, 1180, BoxArea::Map, true},
        {"inside it", 1600, 1200, 0, 800, 1180.5, BoxArea::HorizontalTrough, false},
        {"the default box's bar", 1600, 1200, 0, 630, 260, BoxArea::Map, true},
        {"the level's last cell", 1600, 1200, 403, 1560, 250, BoxArea::Map, true},
        {"beyond the last column", 1600, 1200, 403, 1575, 250, BoxArea::Map, true},
        {"below row 15", 1600, 1200, 403, 800, 600, BoxArea::Map, true},
        {"right of the surface", 1600, 1200, 403, 1700, 600, BoxArea::VerticalTrough, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.what << " of " << c.width << " x " << c.height
                                          << " at " << c.x << "," << c.y);
        const ViewGeometry geometry{c.width, c.height, TabSizes{}};
        const BoxArea area = geometry.AreaAt(c.x, c.y, c.scrollX, 0);
        EXPECT_EQ(area, c.area);
        EXPECT_EQ(geometry.PointerOverMap(c.x, c.y), c.overMap);
        // On the surface the two are one test.
        if (c.x >= 0 && c.y >= 0 && c.x < c.width && c.y < c.height) {
            EXPECT_EQ(geometry.PointerOverMap(c.x, c.y), area == BoxArea::Map);
        }
    }
}

TEST(ViewGeometry, TheViewsRulesCountTheCellsOfTheLargerArea) {
    ViewState view;
    view.surfaceWidth = 1600;
    view.surfaceHeight = 700;
    EXPECT_EQ(WholeColumnsInView(view), 98);  // 1580 / 16
    EXPECT_EQ(WholeRowsInView(view), 42);     // 680 / 16
    // A partly visible column counts as shown, so 98.75 columns give 99 here against 98 whole
    // ones. Rows stop at 16, where the level ends, although 42 would fit.
    EXPECT_EQ(CellsShown(view), (ShownCells{0, 99, 0, 16}));
    view.scrollX = 471;
    // From column 471 only 30 columns remain, so the count is cut to those.
    EXPECT_EQ(CellsShown(view), (ShownCells{471, 30, 0, 16})) << "black beyond the level";
}

}  // namespace
}  // namespace zmap
