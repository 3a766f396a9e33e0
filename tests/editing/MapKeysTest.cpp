/*
 * Checks the functions that move or zoom the map view: key presses, zooming about a pointer
 * position and centring on a cell. The tests build a ViewState, call the function under test and
 * compare the zoom and scroll values it leaves behind. ScrollX is itself the first visible column,
 * but scrollY is a position of the vertical tab that RowOffset turns into the first visible row.
 * Several neighbouring scrollY values therefore show the same row, and many vertical expectations
 * compare rows instead of raw positions.
 */
#include "editing/MapKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "editing/MapWheel.h"
#include "editing/OverviewNavigation.h"
#include "model/Map.h"
#include "support/FakePlatform.h"

namespace zmap {
namespace {

using test_support::FakePlatform;

TEST(MapKeys, EachKeyMovesTheViewWithinTheScrollRanges) {
    const TabSizes tabs;  // ScrollX 0..471, ScrollY 0..130
    struct Case {
        MapKey key;
        int zoom, scrollX, scrollY;
        int expectZoom, expectX, expectY;
    };
    // Expected values follow from the whole columns in view: 39 at zoom 16, 312 at zoom 2, 9 at
    // zoom 64. Last puts column 500 at the right edge, so zoom 16 gives 501 - 39 = 462 and zoom 2
    // gives 501 - 312 = 189; at zoom 64 the sum 501 - 9 = 492 is cut to 471.
    const Case kCases[] = {
        {MapKey::ColumnLeft, 16, 10, 0, 16, 9, 0},
        {MapKey::ColumnLeft, 16, 0, 0, 16, 0, 0},
        {MapKey::ColumnRight, 16, 10, 0, 16, 11, 0},
        {MapKey::ColumnRight, 16, 471, 0, 16, 471, 0},
        {MapKey::StepDown, 16, 0, 0, 16, 0, 5},  // the first position of row 1
        {MapKey::StepDown, 32, 0, 125, 32, 0, 130},
        {MapKey::StepUp, 32, 0, 5, 32, 0, 0},
        {MapKey::StepUp, 32, 0, 40, 32, 0, 29},    // from row 5 to row 4's first position
        {MapKey::PageRight, 16, 0, 0, 16, 39, 0},  // 39 whole columns at 100 %
        {MapKey::PageRight, 2, 0, 0, 2, 312, 0},
        {MapKey::PageRight, 16, 450, 0, 16, 471, 0},
        {MapKey::PageLeft, 64, 100, 0, 64, 91, 0},
        {MapKey::PageLeft, 16, 20, 0, 16, 0, 0},
        {MapKey::First, 16, 300, 40, 16, 0, 40},
        {MapKey::Last, 16, 0, 40, 16, 462, 40},  // columns 462..500 fill the view
        {MapKey::Last, 2, 0, 0, 2, 189, 0},
        {MapKey::Last, 8, 0, 0, 8, 423, 0},
        {MapKey::Last, 64, 0, 0, 64, 471, 0},  // the tab cannot go further
        {MapKey::ZoomStandard, 40, 5, 5, 16, 5, 5},
        {MapKey::ZoomIn, 16, 5, 5, 24, 5, 5},  // the next standard zoom
        {MapKey::ZoomOut, 16, 5, 5, 12, 5, 5},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "key " << static_cast<int>(c.key) << " at zoom "
                                          << c.zoom << " scroll " << c.scrollX << "," << c.scrollY);
        FakePlatform platform;
        // The cursor cell starts at 3,4, away from zero, so that a key that reset or moved it
        // would show up below.
        ViewState view{static_cast<int16_t>(c.zoom), static_cast<int16_t>(c.scrollX),
                       static_cast<int16_t>(c.scrollY), 3, 4};
        PressMapKey(view, tabs, platform, c.key);
        EXPECT_EQ(view.zoomSize, c.expectZoom);
        EXPECT_EQ(view.scrollX, c.expectX);
        EXPECT_EQ(view.scrollY, c.expectY);
        EXPECT_EQ(view.cursorX, 3);
        EXPECT_EQ(view.cursorY, 4);
        // A key that meets a scroll limit stays silent; a message belongs to the zoom limits,
        // tested separately.
        EXPECT_TRUE(platform.messages.empty());
    }
}

// Down and Up move the first visible row by exactly one row a press, at every zoom and from
// anywhere within a row, until the end of the tab's travel.
TEST(MapKeys, UpAndDownMoveTheViewByOneRowEachPress) {
    FakePlatform platform;
    for (const TabSizes tabs : {TabSizes{}, TabSizes{114, 150}}) {  // rows to 16, or to 8
        // Derived from the tab's travel, because a taller tab has less room to move and so reaches
        // fewer rows. Both loops below count against it.
        const int lastRow = RowOffset(tabs.MaxScrollY());
        for (int zoom = kMinZoom; zoom <= kMaxZoom; ++zoom) {
            for (const int start : {0, 3}) {  // a row's first position, or within row 0
                SCOPED_TRACE(::testing::Message()
                             << "zoom " << zoom << " tab " << tabs.height << " from " << start);
                ViewState view{static_cast<int16_t>(zoom), 0, static_cast<int16_t>(start), 0, 0};
                for (int row = 1; row <= lastRow; ++row) {
                    PressMapKey(view, tabs, platform, MapKey::StepDown);
                    EXPECT_EQ(RowOffset(view.scrollY), row);
                }
                // The last step goes to the very end of the travel, not to the first position of
                // the last row: with the default sizes that is 130, although row 16 already starts
                // at 126. Stopping at 126 would leave the next press something to move.
                EXPECT_EQ(view.scrollY, tabs.MaxScrollY()) << "the last row: the tab's end";
                PressMapKey(view, tabs, platform, MapKey::StepDown);
                EXPECT_EQ(view.scrollY, tabs.MaxScrollY());
                // Going up starts from that end position, so the first press must leave the last
                // row altogether, from 130 to row 15, and not merely go back to 126.
                for (int row = lastRow - 1; row >= 0; --row) {
                    PressMapKey(view, tabs, platform, MapKey::StepUp);
                    EXPECT_EQ(RowOffset(view.scrollY), row);
                }
                EXPECT_EQ(view.scrollY, 0);
                PressMapKey(view, tabs, platform, MapKey::StepUp);
                EXPECT_EQ(view.scrollY, 0);
                EXPECT_EQ(view.zoomSize, zoom);
            }
        }
    }
    EXPECT_TRUE(platform.messages.empty());
}

TEST(MapKeys, ZoomKeysStopAtTheZoomToolsLimitsWithTheirMessages) {
    const struct {
        MapKey key;
        int from, to;
        const char* text;
        const char* title;
    } kCases[] = {
        {MapKey::ZoomIn, 64, 64, "Can't Zoom In Any Closer!", "Zoom In Max"},
        {MapKey::ZoomOut, 2, 2, "Can't Zoom Out Any Further!", "Zoom Out Max"},
    };
    for (const auto& c : kCases) {
        FakePlatform platform;
        ViewState view;
        view.zoomSize = static_cast<int16_t>(c.from);
        PressMapKey(view, TabSizes{}, platform, c.key);
        EXPECT_EQ(view.zoomSize, c.to);
        // An ASSERT, since the lines below index the first message and must not run on an empty
        // list.
        ASSERT_EQ(platform.messages.size(), 1u);
        EXPECT_EQ(platform.messages[0].text, c.text);
        EXPECT_EQ(platform.messages[0].title, c.title);
    }
}

TEST(MapKeys, ScrollYForFirstRowGivesEachRowItsFirstPosition) {
    // The bound includes kRows itself, because the view can scroll until its first visible row
    // lies just below the level.
    for (int row = 0; row <= kRows; ++row) {
        const int scrollY = ScrollYForFirstRow(row, 130);
        EXPECT_EQ(RowOffset(scrollY), row) << row;
        // A position is the first of its row if it is 0 or if the position before it still shows
        // an earlier row: 5 shows row 1 while 4 shows row 0.
        EXPECT_TRUE(scrollY == 0 || RowOffset(scrollY - 1) < row) << row;
    }
    EXPECT_EQ(ScrollYForFirstRow(1, 130), 5);
    EXPECT_EQ(ScrollYForFirstRow(40, 130), 126) << "past the end: the nearest, first one";
    EXPECT_EQ(ScrollYForFirstRow(8, 20), 13) << "within the tab's travel: first of row 2";
    EXPECT_EQ(ScrollYForFirstRow(3, -5), 0);
}

// The cell under the pointer before a zoom is under it afterwards (Ctrl+wheel, the zoom tool).
TEST(ZoomAround, KeepsTheCellUnderThePointerWhereTheLimitsAllow) {
    const TabSizes tabs;
    struct Case {
        int zoom, scrollX, scrollY, notches;
        double x, y;
    };
    const Case kCases[] = {
        {16, 100, 0, 1, 320.0, 100.0},  {16, 100, 0, -1, 320.0, 100.0},
        {16, 100, 0, 5, 600.5, 250.0},  {7, 200, 0, 9, 13.0, 200.0},
        {32, 300, 65, -3, 410.0, 30.0}, {16, 0, 0, 16, 200.0, 200.0},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << "zoom " << c.zoom << " by " << c.notches << " at " << c.x << "," << c.y);
        ViewState view{static_cast<int16_t>(c.zoom), static_cast<int16_t>(c.scrollX),
                       static_cast<int16_t>(c.scrollY), 0, 0};
        // Reads the view by reference, so the same lambda gives the cell before and after the
        // zoom. Example: at zoom 16 with scrollX 100, x 320 is column 100 + 20 = 120. At zoom 17
        // the pointer is 18.8 columns in, so scrollX has to become 102 to keep column 120 there.
        const auto cellUnderPointer = [&] {
            return std::pair{
                static_cast<int>(std::floor(view.scrollX + c.x / view.zoomSize)),
                static_cast<int>(std::floor(RowOffset(view.scrollY) + c.y / view.zoomSize))};
        };
        const auto before = cellUnderPointer();
        ZoomAround(view, tabs, static_cast<int16_t>(c.zoom + c.notches), c.x, c.y);
        EXPECT_EQ(view.zoomSize, std::clamp(c.zoom + c.notches, 2, 64));
        EXPECT_EQ(cellUnderPointer(), before);
    }

    // At the left edge and at the tab's end the scroll limits win; a zoom limit changes nothing.
    ViewState left{16, 0, 0, 0, 0};
    // The pointer is on column 1 at zoom 16 but 2.5 columns in at zoom 8; keeping the cell would
    // take scrollX -1, so it stays 0.
    ZoomAround(left, tabs, 8, 20.0, 20.0);
    EXPECT_EQ(left, (ViewState{8, 0, 0, 0, 0}));
    ViewState end{16, 471, 0, 0, 0};
    ZoomAround(end, tabs, 17, 600.0, 20.0);
    EXPECT_EQ(end.scrollX, 471);
    ViewState most{64, 200, 30, 0, 0};
    // 66 is cut to 64, the zoom already in use, so the scroll position must not drift either.
    ZoomAround(most, tabs, 66, 100.0, 100.0);
    EXPECT_EQ(most, (ViewState{64, 200, 30, 0, 0}));
    ViewState far{16, 200, 0, 0, 0};
    ZoomAround(far, tabs, 17, 1e30, -1e30);  // no overflow: the ranges' ends
    EXPECT_EQ(far.scrollX, 471);
    EXPECT_EQ(far.scrollY, 0);
}

TEST(CentreViewOn, CentresTheColumnAndWhenRowsAreHiddenTheRow) {
    const TabSizes tabs;
    struct Case {
        int zoom, scrollY, column, row;
        int expectX, expectFirstRow;
    };
    // The column lands half the whole columns in view from the left, rounded down: 39 / 2 = 19, so
    // column 250 gives 231. Rows work alike once some are hidden: at zoom 64 four rows fit, and
    // row 15 gives 15 - 2 = 13.
    const Case kCases[] = {
        {16, 40, 250, 3, 231, RowOffset(40)},  // all 16 rows fit: the row stays
        {16, 0, 0, 15, 0, 0},
        {16, 0, 500, 0, 471, 0},  // clamped as the tab's travel is
        {2, 0, 250, 9, 94, 0},
        {32, 0, 250, 12, 231 + 10, 8},  // 8 rows in view: rows 8..15
        {32, 65, 10, 0, 1, 0},          // 19 whole columns: 9 left of the centre
        {64, 0, 100, 15, 100 - 4, 13},
        {16, 0, -5, 99, 0, 0},  // outside the level: its nearest edge cell
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message()
                     << "zoom " << c.zoom << " cell " << c.column << "," << c.row);
        // ScrollX starts at 7, a value no case expects, so a call that left the column alone would
        // fail.
        ViewState view{static_cast<int16_t>(c.zoom), 7, static_cast<int16_t>(c.scrollY), 2, 2};
        CentreViewOn(view, tabs, c.column, c.row);
        EXPECT_EQ(view.scrollX, c.expectX);
        // Compared as a row, since several scrollY values show the same one.
        EXPECT_EQ(RowOffset(view.scrollY), c.expectFirstRow);
        EXPECT_EQ(view.zoomSize, c.zoom);
    }
}

}  // namespace
}  // namespace zmap
