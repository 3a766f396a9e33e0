// Every way of moving the view stops at the ends of the box's scroll ranges: in a box larger
// than the default it never scrolls past the level's last column or row, and never at all
// along an axis on which the whole level is in view.
#include <gtest/gtest.h>

#include "editing/AutoScroll.h"
#include "editing/FindPiece.h"
#include "editing/MapKeys.h"
#include "editing/MapWheel.h"
#include "editing/OverviewNavigation.h"
#include "model/Map.h"
#include "support/FakePlatform.h"
#include "view/PieceMarks.h"

namespace zmap {
namespace {

struct Box {
    int width, height;
    int16_t zoom;
    int maxScrollX, maxScrollY;  // as ViewGeometryTest pins them
};

// A maximised window at 100 % (all rows fit), a wide box at 400 % (10 whole rows) and the whole
// level in view at 12.5 %. (The default box keeps its ranges: MapKeysTest, MapMouseTest.)
constexpr Box kBoxes[] = {
    {1600, 1200, 16, 403, 0},
    {1600, 700, 64, 477, 45},
    {1600, 700, 2, 0, 0},
};

ViewState ViewOf(const Box& box) {
    ViewState view;
    view.surfaceWidth = box.width;
    view.surfaceHeight = box.height;
    view.zoomSize = box.zoom;
    return view;
}

// Applied many times from the start, a way of moving ends at (ScrollX, ScrollY); `across`
// and `down` say which axes it moves.
struct Way {
    const char* name;
    bool across, down;
    void (*move)(ViewState&, const TabSizes&);
};

const Way kWays[] = {
    {"Right", true, false,
     [](ViewState& v, const TabSizes& t) {
         test_support::FakePlatform platform;
         PressMapKey(v, t, platform, MapKey::ColumnRight);
     }},
    {"Page Right", true, false,
     [](ViewState& v, const TabSizes& t) {
         test_support::FakePlatform platform;
         PressMapKey(v, t, platform, MapKey::PageRight);
     }},
    {"End", true, false,
     [](ViewState& v, const TabSizes& t) {
         test_support::FakePlatform platform;
         PressMapKey(v, t, platform, MapKey::Last);
     }},
    {"Down", false, true,
     [](ViewState& v, const TabSizes& t) {
         test_support::FakePlatform platform;
         PressMapKey(v, t, platform, MapKey::StepDown);
     }},
    {"wheel", true, false, [](ViewState& v, const TabSizes& t) { WheelScroll(v, t, 3, false); }},
    {"Shift+wheel", false, true,
     [](ViewState& v, const TabSizes& t) { WheelScroll(v, t, 3, true); }},
    {"overview click on the last cell", true, true,
     [](ViewState& v, const TabSizes& t) { CentreViewOn(v, t, kColumns - 1, kRows - 1); }},
    {"auto-scroll", true, true,
     [](ViewState& v, const TabSizes& t) {
         ScrollBy(v, t, {kAutoScrollMaxStep, 1});
     }},
};

TEST(ScrollRange, EveryWayOfScrollingStopsAtTheRangesEnds) {
    const TabSizes tabs;
    for (const Box& box : kBoxes) {
        for (const Way& way : kWays) {
            SCOPED_TRACE(::testing::Message() << way.name << " in " << box.width << " x "
                                              << box.height << " at " << box.zoom);
            ViewState view = ViewOf(box);
            for (int i = 0; i < 600; ++i) {
                way.move(view, tabs);
                ASSERT_LE(view.scrollX, box.maxScrollX);
                ASSERT_LE(view.scrollY, box.maxScrollY);
            }
            EXPECT_EQ(view.scrollX, way.across ? box.maxScrollX : 0);
            EXPECT_EQ(view.scrollY, way.down ? box.maxScrollY : 0);
        }
    }
}

// Find Next centres a find where the ranges allow: the last column's piece is shown with column
// 500 at the right edge, not in the middle of black.
TEST(ScrollRange, FindNextShowsTheLevelsEndAtTheRightEdge) {
    for (const Box& box : kBoxes) {
        SCOPED_TRACE(::testing::Message()
                     << box.width << " x " << box.height << " at " << box.zoom);
        Document document;
        document.SetCell(kRows - 1, kColumns - 1, 7);
        document.SetCell(0, kColumns - 3, 7);
        document.EndStep();
        ViewState view = ViewOf(box);
        PieceMarks marks;
        StatusCaptions captions;
        StartFinding(marks, document, 7, std::nullopt, captions);
        for (const bool forward : {true, true, false, false}) {
            ASSERT_TRUE(FindNext(marks, document, view, TabSizes{}, forward, captions));
            EXPECT_LE(view.scrollX, box.maxScrollX);
            EXPECT_LE(view.scrollY, box.maxScrollY);
        }
        EXPECT_EQ(view.scrollX, box.maxScrollX);
    }
}

// A zoom out or a larger box brings the view back within the smaller range.
TEST(ScrollRange, AZoomOutKeepsTheViewWithinTheNewRange) {
    ViewState view = ViewOf(kBoxes[0]);
    view.zoomSize = 64;
    view.scrollX = 470;
    ZoomAround(view, TabSizes{}, 16, 800, 300);
    EXPECT_EQ(view.scrollX, 403);
    view.zoomSize = 64;
    view.scrollX = 470;
    view.scrollY = 40;
    view.surfaceHeight = 700;
    ZoomAround(view, TabSizes{}, 4, 10, 10);
    EXPECT_EQ(view.zoomSize, 4);
    EXPECT_EQ(view.scrollX, 106);  // 1580 / 4 = 395 whole columns
    EXPECT_EQ(view.scrollY, 0);
}

}  // namespace
}  // namespace zmap
