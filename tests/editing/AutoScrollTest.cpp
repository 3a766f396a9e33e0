#include "editing/AutoScroll.h"

#include <gtest/gtest.h>

#include <cmath>

#include "MapMouseParts.h"
#include "editing/Selection.h"
#include "editing/ToolChoice.h"

namespace zmap {
namespace {

// The step for box x zoom x scroll x pointer: only within 6 pixels of an edge or beyond it,
// one column (row) a tick up to the edge and faster only farther out, and only toward cells
// of the level not yet in view.
TEST(AutoScrollTest, TheStepReachesOnlyForCellsOutOfViewFromTheEdge) {
    struct Case {
        const char* what;
        int width, height;  // the surface; the default map area is 625 x 256
        int16_t zoom, scrollX, scrollY;
        double x, y;
        AutoScrollStep step;
    };
    const Case cases[] = {
        {"the middle", 645, 276, 16, 100, 0, 300, 128, {0, 0}},
        {"7 pixels from the left edge", 645, 276, 16, 100, 0, 7, 128, {0, 0}},
        {"6 pixels from it", 645, 276, 16, 100, 0, 6, 128, {-1, 0}},
        {"at it", 645, 276, 16, 100, 0, 0, 128, {-1, 0}},
        {"23 pixels beyond it", 645, 276, 16, 100, 0, -23, 128, {-1, 0}},
        {"24 pixels beyond it", 645, 276, 16, 100, 0, -24, 128, {-2, 0}},
        {"far beyond it", 645, 276, 16, 100, 0, -500, 128, {-4, 0}},
        {"left with column 0 in view", 645, 276, 16, 0, 0, 0, 128, {0, 0}},
        {"6 pixels from the right edge", 645, 276, 16, 100, 0, 619, 128, {1, 0}},
        {"7 pixels from it", 645, 276, 16, 100, 0, 618, 128, {0, 0}},
        {"beyond it", 645, 276, 16, 100, 0, 700, 128, {4, 0}},
        {"right with column 500 in view", 645, 276, 16, 462, 0, 625, 128, {0, 0}},
        {"right past the level", 645, 276, 16, 471, 0, 625, 128, {0, 0}},
        {"row 15, all rows in view", 645, 276, 16, 100, 0, 300, 252, {0, 0}},
        {"below the map, all rows in view", 645, 276, 16, 100, 0, 300, 400, {0, 0}},
        {"above the map, all rows in view", 645, 276, 16, 100, 0, 300, -5, {0, 0}},
        {"row 15 at 400 %: rows below", 645, 276, 64, 100, 0, 300, 252, {0, 1}},
        {"the top at 400 %, first row 0", 645, 276, 64, 100, 0, 300, 2, {0, 0}},
        {"the top at 400 %, first row 5", 645, 276, 64, 100, 40, 300, 2, {0, -1}},
        {"a corner", 645, 276, 64, 100, 0, 622, 253, {1, 1}},
        {"the whole level fits across", 1600, 700, 2, 0, 0, 1575, 300, {0, 0}},
        {"a larger box's right edge", 1245, 276, 16, 100, 0, 1222, 128, {1, 0}},
        {"the default box's edge inside it", 1245, 276, 16, 100, 0, 620, 128, {0, 0}},
        {"no pointer", 645, 276, 16, 100, 0, std::nan(""), 128, {0, 0}},
    };
    for (const Case& c : cases) {
        ViewState view;
        view.surfaceWidth = c.width;
        view.surfaceHeight = c.height;
        view.zoomSize = c.zoom;
        view.scrollX = c.scrollX;
        view.scrollY = c.scrollY;
        EXPECT_EQ(AutoScrollStepAt(view, c.x, c.y), c.step) << c.what;
    }
}

class AutoScrollDragTest : public ::testing::Test, public test_support::MapMouseParts {
  protected:
};

TEST_F(AutoScrollDragTest, SelectionsRectanglesAndShiftStrokesScrollAndReachTheCellsInView) {
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, 0));
    EXPECT_FALSE(DragAutoScrolls(Target(), kLeftButton, 0)) << "placing a piece does not";
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, kShiftKey)) << "no stroke in progress";
    EXPECT_FALSE(DragAutoScrolls(Target(), kRightButton, 0)) << "erasing does not";

    // An edit-mode selection dragged to the right edge grows as the view scrolls under it.
    ChooseTool(tools, Tool::Edit);
    MouseDown(Target(), kLeftButton, 0, 40, 40);
    MouseMove(Target(), kLeftButton, 0, 620, 40);
    ASSERT_TRUE(DragAutoScrolls(Target(), kLeftButton, 0));
    const int right = selection.area->Right();
    for (int tick = 0; tick < 5; ++tick) {
        ASSERT_TRUE(ScrollBy(view, tabs, AutoScrollStepAt(view, 620, 40)));
        MouseMove(Target(), kLeftButton, 0, 620, 40);
    }
    EXPECT_EQ(view.scrollX, 5) << "one column a tick five pixels from the edge";
    EXPECT_EQ(selection.area->Right(), right + 5);
    EXPECT_EQ(selection.area->left, 2) << "the press cell stays";
    MouseUp(Target(), kLeftButton, 0, 620, 40);
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, 0));

    // A rectangle drag and a Shift stroke scroll too; a pan does not.
    ChooseTool(tools, Tool::Rectangle);
    tools.selectedSlot = 3;
    MouseDown(Target(), kLeftButton, 0, 40, 40);
    EXPECT_TRUE(DragAutoScrolls(Target(), kLeftButton, 0));
    MouseUp(Target(), kLeftButton, 0, 40, 40);
    EndMapGesture(document);
    ChooseTool(tools, Tool::Build);
    MouseMove(Target(), 0, kShiftKey, 40, 40);
    EXPECT_TRUE(DragAutoScrolls(Target(), 0, kShiftKey));
    EndMapGesture(document);  // Shift went up
    EXPECT_FALSE(DragAutoScrolls(Target(), 0, kShiftKey));
    bars.horizontalDragging = true;
    EXPECT_FALSE(DragAutoScrolls(Target(), kLeftButton, 0));
}

TEST(AutoScrollTest, ScrollingStopsAtTheScrollBarsEnds) {
    const TabSizes tabs;
    ViewState view;
    EXPECT_FALSE(ScrollBy(view, tabs, {-4, -4}));
    // One column short of the end, a step of 4 is cut to 1 and still counts as movement; the next
    // step moves nothing and gives false.
    view.scrollX = static_cast<int16_t>(tabs.MaxScrollX() - 1);
    EXPECT_TRUE(ScrollBy(view, tabs, {4, 0}));
    EXPECT_EQ(view.scrollX, tabs.MaxScrollX());
    EXPECT_FALSE(ScrollBy(view, tabs, {4, 0}));
    // At 400 % the rows do not all fit: a step down shows the next row.
    view.zoomSize = 64;
    EXPECT_TRUE(ScrollBy(view, tabs, {0, 1}));
    EXPECT_EQ(RowOffset(view.scrollY), 1);
}

}  // namespace
}  // namespace zmap
