#include "view/OverviewRender.h"

#include <gtest/gtest.h>

#include "SyntheticPictures.h"
#include "view/DrawMap.h"
#include "view/MapArea.h"

namespace zmap {
namespace {

using namespace test_support;

constexpr Pixel kBackground = Rgb(128, 128, 128);

// The frame's pixels: exactly the outline of frame, nothing else.
void ExpectFrame(const Canvas& overview, Rect frame) {
    EXPECT_EQ(BoundsOf(overview, kOverviewFrameColour), frame);
    const long outline = frame.width == 0 ? 0 : 2L * frame.width + 2L * frame.height - 4;
    EXPECT_EQ(CountOf(overview, kOverviewFrameColour), outline);
    for (int x = frame.x; x < frame.x + frame.width; ++x) {
        EXPECT_EQ(overview.At(x, frame.y), kOverviewFrameColour) << x;
        EXPECT_EQ(overview.At(x, frame.y + frame.height - 1), kOverviewFrameColour) << x;
    }
}

TEST(OverviewRender, CellsAreTwoPixelsDrawnByTheMapViewsRulesUpToTheLevelsEnds) {
    const Pictures pictures = SyntheticPictures();
    Map grid;
    grid.Set(0, 0, 0);      // the first cell
    grid.Set(15, 500, 1);   // the last cell
    grid.Set(15, 0, 2);     // bottom left
    grid.Set(0, 500, 3);    // top right
    grid.Set(7, 500, 59);   // shifted half a cell: cut off at the right end
    grid.Set(0, 250, 58);   // taller than a cell: cut off at the top
    grid.Set(9, 100, 200);  // not a slot: nothing
    const Canvas overview = RenderOverviewCells(grid, pictures, kBackground);
    ASSERT_EQ(overview.Width(), 1002);
    ASSERT_EQ(overview.Height(), 32);
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(0), {0, 0, 2, 2}));
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(1), {1000, 30, 2, 2}));
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(2), {0, 30, 2, 2}));
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(3), {1000, 0, 2, 2}));
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(59), {1001, 13, 1, 3}));
    EXPECT_TRUE(IsExactlyRect(overview, TileColour(58), {500, 0, 2, 2}));

    // The same pixels the map view's own cell drawing gives at 12.5 % on the background.
    Canvas expected(1002, 32, kBackground);
    DrawCells(grid, pictures, 2, 0, 0, expected);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 1002; ++x) {
            ASSERT_EQ(overview.At(x, y), expected.At(x, y)) << x << "," << y;
        }
    }
}

TEST(OverviewRender, FrameMarksTheCellsTheMapAreaShows) {
    struct Case {
        ViewState view;
        Rect frame;  // in overview pixels; empty when no cell is shown
    };
    const Case kCases[] = {
        {{16, 0, 0, 0, 0}, {0, 0, 80, 32}},      // 39 whole columns and a part of the 40th
        {{16, 471, 0, 0, 0}, {942, 0, 60, 32}},  // the last scroll position: up to column 500
        {{2, 0, 0, 0, 0}, {0, 0, 626, 32}},      // 312.5 columns at 12.5 %
        {{2, 471, 0, 0, 0}, {942, 0, 60, 32}},   // the rest is black past the level's end
        {{24, 471, 0, 0, 0}, {942, 0, 54, 22}},  // 27 columns, 11 rows (the last one in part)
        {{32, 10, 65, 0, 0}, {20, 16, 40, 16}},  // rows 8..15
        {{16, 0, 130, 0, 0}, {0, 0, 0, 0}},      // every row scrolled away: no frame
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(::testing::Message() << "zoom " << c.view.zoomSize << " scroll "
                                          << c.view.scrollX << "," << c.view.scrollY);
        Canvas overview(kOverviewWidth, kOverviewHeight, kBackground);
        DrawOverviewFrame(c.view, overview);
        if (c.frame.width == 0) {
            EXPECT_EQ(CountOf(overview, kOverviewFrameColour), 0);
            continue;
        }
        ExpectFrame(overview, c.frame);
        // Inside the frame the cells are untouched.
        EXPECT_EQ(overview.At(c.frame.x + 1, c.frame.y + 1), kBackground);
    }
}

TEST(OverviewRender, PointsGiveCellsClampedToTheLevel) {
    struct Case {
        int x, y, column, row;
    };
    for (const Case& c : {Case{0, 0, 0, 0}, Case{3, 5, 1, 2}, Case{1001, 31, 500, 15},
                          Case{-7, -1, 0, 0}, Case{5000, 90, 500, 15}}) {
        const OverviewCell cell = OverviewCellAt(c.x, c.y);
        EXPECT_EQ(cell.column, c.column) << c.x;
        EXPECT_EQ(cell.row, c.row) << c.y;
    }
}

TEST(CellsShown, CountsPartlyShownCellsWithinTheLevel) {
    EXPECT_EQ(CellsShown({16, 0, 0, 0, 0}), (ShownCells{0, 40, 0, 16}));
    EXPECT_EQ(CellsShown({64, 495, 0, 0, 0}), (ShownCells{495, 6, 0, 4}));
    EXPECT_EQ(CellsShown({16, 501, 0, 0, 0}), (ShownCells{501, 0, 0, 16}));
    EXPECT_EQ(WholeColumnsInView({16, 0, 0, 0, 0}), 39);
    EXPECT_EQ(WholeColumnsInView({2, 0, 0, 0, 0}), 312);
    EXPECT_EQ(WholeRowsInView({16, 0, 0, 0, 0}), 16);
    EXPECT_EQ(WholeRowsInView({64, 0, 0, 0, 0}), 4);
}

}  // namespace
}  // namespace zmap
